// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/StatusLine.h"

#include "resources/KeypadIds.h"
#include "ui/Mnemonic.h"
#include "ui/ShownText.h"
#include "ui/TextLayout.h"
#include "ui/Utf8.h"

#include <algorithm>

#include <cctype>
#include <set>
#include <vector>

namespace marvola::tui {

namespace {

using ui::ControlKind;

// The name is the German label, which the top window's words are matched
// with; what the line shows is in the game's language.
struct Figure {
    std::string name, value, shownName, shownUnit;
};

std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// A label without its colon: "Vermögen:" is "Vermögen".
std::string withoutColon(const std::string& label) {
    return trimmed(label.empty() || label.back() != ':' ? label
                                                        : label.substr(0, label.size() - 1));
}

std::vector<Figure> figuresOf(const ui::DialogWindow& main) {
    std::vector<Figure> out;
    const auto& controls = main.controls();
    for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
        const auto& label = controls[i];
        const auto& value = controls[i + 1];
        const std::string name = trimmed(label.text);
        const int row = ui::toCells(label.tpl->rect).row;
        if (label.tpl->kind != ControlKind::Text || label.tpl->id != ui::kNoId || name.size() < 2 ||
            name.back() != ':' || value.tpl->kind != ControlKind::Text ||
            value.tpl->id == ui::kNoId || ui::toCells(value.tpl->rect).row != row)
            continue;
        Figure f{withoutColon(name),
                 trimmed(value.text),
                 withoutColon(trimmed(ui::shownText(main, label))),
                 {}};
        if (i + 2 < controls.size()) {
            const auto& unit = controls[i + 2];
            if (unit.tpl->kind == ControlKind::Text && unit.tpl->id == ui::kNoId &&
                ui::toCells(unit.tpl->rect).row == row && !trimmed(unit.text).empty() &&
                trimmed(unit.text).back() != ':')
                f.shownUnit = trimmed(ui::shownText(main, unit));
        }
        out.push_back(std::move(f));
    }
    return out;
}

// The words of every text the dialog shows, its caption included; letters
// beyond ASCII count as letters.
std::set<std::string> wordsOf(const ui::DialogWindow& w) {
    std::set<std::string> words;
    const auto add = [&words](std::string_view text) {
        std::string word;
        for (char ch : std::string(text) + " ") {
            const auto u = static_cast<unsigned char>(ch);
            if (u >= 0x80 || std::isalpha(u) != 0)
                word += ch;
            else if (!word.empty())
                words.insert(std::exchange(word, {}));
        }
    };
    add(w.tpl().caption);
    for (const auto& c : w.controls())
        if (c.tpl->kind != ControlKind::Edit && c.tpl->kind != ControlKind::Icon)
            add(ui::parseMnemonic(c.text).text);
    return words;
}

} // namespace

std::string statusLine(const ui::DialogWindow& main, const ui::DialogWindow& top, int cols) {
    const auto figures = figuresOf(main);
    const auto words = wordsOf(top);
    bool named = false;
    for (std::size_t i = 1; i < figures.size(); ++i)
        named = named || words.count(figures[i].name) != 0;
    // A window that trades nothing of the estate (the name entry, a question)
    // leaves the line out.
    if (!named && top.find(ids::keypad::kAmountField) == nullptr)
        return {};
    std::string line;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        if (i > 0 && words.count(f.name) == 0)
            continue;
        std::string part = (line.empty() ? " " : "   ") + f.shownName + ": " + f.value;
        if (!f.shownUnit.empty())
            part += " " + f.shownUnit;
        // Only whole figures, as many as the width holds.
        if (ui::utf8Length(line + part) > static_cast<std::size_t>(std::max(0, cols)))
            break;
        line += part;
    }
    return line;
}

} // namespace marvola::tui
