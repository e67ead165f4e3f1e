// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Mnemonic.h"

#include "ui/Utf8.h"

namespace marvola::ui {

// Reads the "&" marks of a text in a single pass, folding the marked character so that it compares
// equal to a folded typed letter.
std::string firstChar(std::string_view text) {
    return utf8Prefix(text, 1);
}

std::string foldLetter(std::string_view ch) {
    if (ch.size() == 1 && ch[0] >= 'A' && ch[0] <= 'Z')
        return std::string(1, static_cast<char>(ch[0] - 'A' + 'a'));
    if (ch == "Ä")
        return "ä";
    if (ch == "Ö")
        return "ö";
    if (ch == "Ü")
        return "ü";
    return std::string(ch);
}

Mnemonic parseMnemonic(std::string_view text) {
    Mnemonic m;
    int chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "&Ja && &Nein" gives "Ja & Nein", hot 0, key "j": later marks are dropped, and a final
        // "&" stays as text.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && m.hot < 0) {
                m.hot = chars;
                m.key = foldLetter(firstChar(text.substr(i)));
            }
        }
        // UTF-8 continuation bytes are not counted: "Ü&b" has hot 1, not 2.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++chars;
        m.text.push_back(text[i]);
    }
    return m;
}

} // namespace marvola::ui
