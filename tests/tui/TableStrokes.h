// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/EditLine.h"
#include "shell/tui/Keys.h"
#include "tests/ui/KeyboardCases.h"

#include <string>
#include <vector>

namespace marvola::tui::testing {

inline Input charInput(std::string text, Key key = Key::Char) {
    Input in{key};
    in.text = std::move(text);
    return in;
}

// A stroke of the keyboard table as the terminal reads it, and as tmux sends
// it: a key name, or a character to type.
struct Press {
    Input in;
    std::string key;
    std::string literal;
};

inline std::vector<Press> pressesFor(const marvola::testing::Keystroke& k) {
    using marvola::testing::Stroke;
    switch (k.key) {
    case Stroke::Tab:
        return {{{Key::Tab}, "Tab", {}}};
    case Stroke::BackTab:
        return {{{Key::BackTab}, "BTab", {}}};
    case Stroke::Enter:
        return {{{Key::Enter}, "Enter", {}}};
    case Stroke::Space:
        return {{charInput(" "), "Space", {}}};
    case Stroke::Escape:
        return {{{Key::Escape}, "Escape", {}}};
    case Stroke::Up:
        return {{{Key::Up}, "Up", {}}};
    case Stroke::Down:
        return {{{Key::Down}, "Down", {}}};
    case Stroke::Left:
        return {{{Key::Left}, "Left", {}}};
    case Stroke::Right:
        return {{{Key::Right}, "Right", {}}};
    case Stroke::Alt:
        return {{charInput(k.text, Key::Alt), "M-" + k.text, {}}};
    case Stroke::Type: {
        std::vector<Press> out;
        for (const auto& ch : splitChars(k.text))
            out.push_back({charInput(ch), {}, ch});
        return out;
    }
    }
    return {};
}

// What the terminal reads for a stroke of the table.
inline std::vector<Input> inputsFor(const marvola::testing::Keystroke& k) {
    std::vector<Input> out;
    for (const Press& p : pressesFor(k))
        out.push_back(p.in);
    return out;
}

} // namespace marvola::tui::testing
