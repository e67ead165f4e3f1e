// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace marvola::ui {

// A text with its "&" marks read: the text as shown, the character index of
// the marked letter (-1 for none) and that letter folded. "&&" shows one "&".
struct Mnemonic {
    std::string text;
    int hot = -1;
    std::string key; // the marked character, folded; empty when none
};
Mnemonic parseMnemonic(std::string_view text);

// Lower-cases an ASCII letter and the German umlauts; other characters stay.
std::string foldLetter(std::string_view utf8Char);
// The first character of a UTF-8 text.
std::string firstChar(std::string_view text);

} // namespace marvola::ui
