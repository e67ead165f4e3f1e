#include "shell/tui/Layout.h"

#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::tui {

using ui::ControlKind;

DialogGeometry dialogGeometry(const ui::DialogTemplate& t) {
    const ui::CellRect client = ui::toCells(ui::Rect{0, 0, t.width, t.height});
    int cols = client.cols;
    int rows = client.rows;
    // A control that reaches beyond the template's size still gets drawn whole.
    for (const auto& c : t.controls) {
        const ui::CellRect r = ui::toCells(c.rect);
        const int width = c.kind == ControlKind::Edit ? editWidth(c) : r.cols;
        cols = std::max(cols, r.col + width);
        rows = std::max(rows, r.row + r.rows);
    }
    DialogGeometry g;
    g.clientTop = t.menu != nullptr ? 2 : 1;
    g.clientLeft = 1;
    g.cols = cols + 2;
    g.rows = rows + g.clientTop + 1;
    return g;
}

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
    if (static_cast<int>(lines.size()) > r.rows)
        lines.resize(static_cast<std::size_t>(r.rows));
    int row = 0;
    for (auto& line : lines) {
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

namespace {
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

int editWidth(const ui::ControlTemplate& c) {
    return std::max(ui::toCells(c.rect).cols, 11);
}

std::vector<MenuSlot> menuSlots(const ui::MenuTemplate& menu, int windowCols) {
    std::vector<MenuSlot> slots(menu.popups.size());
    int left = 1;
    for (std::size_t i = 0; i < menu.popups.size(); ++i) {
        slots[i].title = parseMnemonic(" " + std::string(menu.popups[i].text) + " ");
        slots[i].width = length(slots[i].title.text);
        if (!menu.popups[i].rightAligned) {
            slots[i].col = left;
            left += slots[i].width;
        }
    }
    // Right-aligned titles fill the bar from its right end inwards, so that the
    // last of them sits at the very end.
    int right = windowCols - 1;
    for (std::size_t i = menu.popups.size(); i-- > 0;)
        if (menu.popups[i].rightAligned) {
            right -= slots[i].width;
            slots[i].col = right;
        }
    return slots;
}

} // namespace marvola::tui
