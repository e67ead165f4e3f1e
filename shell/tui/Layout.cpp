// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Layout.h"

#include "ui/ShownText.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::tui {

using ui::ControlKind;

// Works out the size of the whole window, frame included, from the template. A client area of 40 x
// 10 cells gives 42 x 12 without a menu and 42 x 13 with one. keptBefore stays empty, which
// clientRow reads as no rows removed.
DialogGeometry dialogGeometry(const ui::DialogTemplate& t) {
    const ui::CellRect client = ui::toCells(ui::Rect{0, 0, t.width, t.height});
    int cols = client.cols;
    int rows = client.rows;
    // A control that reaches beyond the template's size still gets drawn whole.
    for (const auto& c : t.controls) {
        const ui::CellRect r = ui::toCells(c.rect);
        // Edit fields are drawn at least as wide as editWidth says, so the frame has to allow for
        // that width and not the template's.
        const int width = c.kind == ControlKind::Edit ? editWidth(c) : r.cols;
        cols = std::max(cols, r.col + width);
        rows = std::max(rows, r.row + r.rows);
    }
    // A text that may run to the client area's right edge gets a blank column
    // before the frame, so that its last letter does not touch the border.
    for (const auto& c : t.controls) {
        const ui::CellRect r = ui::toCells(c.rect);
        // cols already covers every control, so this finds a text ending exactly at the right
        // edge. One extra column serves all such texts, hence the break.
        if (c.kind == ControlKind::Text && r.col + r.cols >= cols) {
            ++cols;
            break;
        }
    }
    DialogGeometry g;
    // Row 0 is the border; a menu bar takes row 1 and moves the client area down to row 2.
    g.clientTop = t.menu != nullptr ? 2 : 1;
    g.clientLeft = 1;
    g.cols = cols + 2;
    g.rows = rows + g.clientTop + 1;
    return g;
}

// keptBefore[i] counts the client rows kept above template row i, which is just where row i now
// lies. With {0, 1, 1, 2} row 1 was removed, and row 2 moves up to 1. Rows past the table keep
// their distance from its end: row 5 becomes 2 + 5 - 3 = 4.
int DialogGeometry::clientRow(int templateRow) const {
    if (keptBefore.empty() || templateRow < 0)
        return templateRow;
    const int last = static_cast<int>(keptBefore.size()) - 1;
    if (templateRow <= last)
        return keptBefore[static_cast<std::size_t>(templateRow)];
    return keptBefore.back() + templateRow - last;
}

// Shortens a dialog that is too tall by removing rows that hold no control. Occupied rows are
// never removed, so the result can still be taller than maxRows; a dialog that fits comes back
// unchanged.
DialogGeometry fitDialog(const ui::DialogTemplate& t, int maxRows) {
    DialogGeometry g = dialogGeometry(t);
    const int frameRows = g.clientTop + 1;
    const int clientRows = g.rows - frameRows;
    if (g.rows <= maxRows || clientRows <= 0)
        return g;
    // 0: free, 1: free but inside a group box, 2: occupied.
    std::vector<int> use(static_cast<std::size_t>(clientRows), 0);
    // The larger value wins, so the order of the controls does not matter: a button inside a group
    // box keeps its row occupied whichever comes first. Rows outside the client area are ignored.
    const auto mark = [&](int row, int value) {
        if (row >= 0 && row < clientRows)
            use[static_cast<std::size_t>(row)] =
                std::max(use[static_cast<std::size_t>(row)], value);
    };
    for (const auto& c : t.controls) {
        const ui::CellRect r = ui::toCells(c.rect);
        // A control less than one cell high still holds its row.
        const int rows = std::max(1, r.rows);
        if (c.kind == ControlKind::Group || c.kind == ControlKind::Frame) {
            // The top and bottom lines of a box are drawn and must stay; the rows between them may
            // go unless another control marks them.
            mark(r.row, 2);
            mark(r.row + rows - 1, 2);
            for (int row = r.row + 1; row < r.row + rows - 1; ++row)
                mark(row, 1);
        } else {
            for (int row = r.row; row < r.row + rows; ++row)
                mark(row, 2);
        }
    }
    std::vector<bool> dropped(use.size(), false);
    int excess = g.rows - maxRows;
    int lastUsed = clientRows - 1;
    while (lastUsed >= 0 && use[static_cast<std::size_t>(lastUsed)] == 0)
        --lastUsed;
    // Blank rows below the last control go first, since removing them moves nothing.
    for (int row = clientRows - 1; row > lastUsed && excess > 0; --row, --excess)
        dropped[static_cast<std::size_t>(row)] = true;
    // Pass 0 takes the free rows, pass 1 those inside boxes, each from the bottom up and only
    // until the excess is gone.
    for (int pass = 0; pass <= 1; ++pass)
        for (int row = lastUsed; row >= 0 && excess > 0; --row)
            if (use[static_cast<std::size_t>(row)] == pass &&
                !dropped[static_cast<std::size_t>(row)]) {
                dropped[static_cast<std::size_t>(row)] = true;
                --excess;
            }
    // A running count with one entry more than there are rows, so that its last entry is the new
    // client height. For use {2, 0, 1, 2} and an excess of 2, rows 1 and 2 go and the table is {0,
    // 1, 1, 1, 2}.
    g.keptBefore.assign(use.size() + 1, 0);
    for (std::size_t i = 0; i < use.size(); ++i)
        g.keptBefore[i + 1] = g.keptBefore[i] + (dropped[i] ? 0 : 1);
    g.rows = frameRows + g.keptBefore.back();
    return g;
}

// Each extent is halved by itself, so odd sizes round separately: 80 and 41 give 40 - 20 = 20. A
// window larger than the screen starts at 0.
int centredOrigin(int screenExtent, int windowExtent) {
    return std::max(0, screenExtent / 2 - windowExtent / 2);
}

namespace {
int length(std::string_view s) {
    return static_cast<int>(ui::utf8Length(s));
}
} // namespace

std::vector<TextLine> layoutText(const ui::ControlTemplate& c, std::string_view text) {
    const ui::CellRect r = ui::toCells(c.rect);
    std::vector<TextLine> out;
    if (r.cols < 1)
        return out;
    auto lines = ui::wrapText(text, r.cols);
    // Lines that do not fit the control's height are cut off at the end.
    if (static_cast<int>(lines.size()) > r.rows)
        lines.resize(static_cast<std::size_t>(r.rows));
    int row = 0;
    for (auto& line : lines) {
        // In a control 10 columns wide a line of 5 starts at column 5 if right-aligned and at 2 if
        // centred; Right wins where both styles are set.
        const int free = r.cols - length(line);
        int col = 0;
        if (hasStyle(c, ui::Right))
            col = free;
        else if (hasStyle(c, ui::Center))
            col = free / 2;
        out.push_back({row++, std::max(0, col), std::move(line)});
    }
    return out;
}

// Tells whether next carries on the sentence of c: both are multi-line texts of the same style,
// next lies directly below with the same column and width, and the text does not end a sentence.
// Trailing blanks are skipped before that last character is tested; a text of blanks alone never
// runs on.
bool runsOnInto(const ui::ControlTemplate& c, std::string_view text,
                const ui::ControlTemplate& next) {
    if (c.kind != ControlKind::Text || next.kind != ControlKind::Text ||
        !hasStyle(c, ui::MultiLine) || !hasStyle(next, ui::MultiLine) || c.style != next.style)
        return false;
    const ui::CellRect r = ui::toCells(c.rect);
    const ui::CellRect n = ui::toCells(next.rect);
    if (n.row != r.row + r.rows || n.col != r.col || n.cols != r.cols)
        return false;
    const std::size_t last = text.find_last_not_of(' ');
    return last != std::string_view::npos &&
           std::string_view(".!?:").find(text[last]) == std::string_view::npos;
}

std::vector<TextLine> flowText(const ui::ControlTemplate& c, std::string_view text,
                               const ui::ControlTemplate& next, std::string_view nextText) {
    ui::ControlTemplate both = c;
    // Stretches c down to the bottom edge of next, in template units: y 10 with a next at y 26 and
    // height 8 gives height 24.
    both.rect.h = next.rect.y + next.rect.h - c.rect.y;
    std::string joined(text);
    // A word cut at the join still parts from the next one.
    if (!joined.empty() && joined.back() != ' ' && !nextText.empty() && nextText.front() != ' ')
        joined += ' ';
    joined += nextText;
    return layoutText(both, joined);
}

namespace {
// Only the text itself is parsed for its mnemonic, so the position found must move by the length
// of what is put in front: 2 for the "[ " of a button.
Mnemonic framed(std::string_view before, std::string_view text, std::string_view after) {
    Mnemonic m = parseMnemonic(text);
    if (m.hot >= 0)
        m.hot += length(before);
    m.text = std::string(before) + m.text + std::string(after);
    return m;
}
} // namespace

Mnemonic buttonLabel(std::string_view text) {
    return framed("[ ", text, " ]");
}

Mnemonic radioLabel(bool checked, std::string_view text) {
    return framed(checked ? "(•) " : "( ) ", text, "");
}

// dialogGeometry sizes the frame with this same width, so drawing a field by any other could run
// into the border.
int editWidth(const ui::ControlTemplate& c) {
    return std::max(ui::toCells(c.rect).cols, 11);
}

std::vector<MenuSlot> menuSlots(const ui::MenuTemplate& menu, int windowCols) {
    std::vector<MenuSlot> slots(menu.popups.size());
    int left = 1;
    for (std::size_t i = 0; i < menu.popups.size(); ++i) {
        // The blanks go on before parsing, so the mnemonic's position already counts the leading
        // one.
        slots[i].title = parseMnemonic(" " + ui::shownMenuText(menu, menu.popups[i].text) + " ");
        slots[i].width = length(slots[i].title.text);
        if (!menu.popups[i].rightAligned) {
            slots[i].col = left;
            left += slots[i].width;
        }
    }
    // Right-aligned titles fill the bar from its right end inwards, so that the
    // last of them sits at the very end.
    int right = windowCols - 1;
    // Walks backwards to keep the template's order: in a window of 40 columns, right-aligned
    // titles of width 6 and 8 land at 25 and 31, the last ending just before the border column 39.
    for (std::size_t i = menu.popups.size(); i-- > 0;)
        if (menu.popups[i].rightAligned) {
            right -= slots[i].width;
            slots[i].col = right;
        }
    return slots;
}

} // namespace marvola::tui
