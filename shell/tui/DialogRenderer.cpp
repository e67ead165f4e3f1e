// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/DialogRenderer.h"

#include "shell/tui/ChartCells.h"
#include "shell/tui/Colors.h"
#include "shell/tui/HalfBlocks.h"
#include "shell/tui/Icons.h"
#include "shell/tui/MenuBar.h"
#include "ui/ShownText.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace marvola::tui {

using ui::ControlKind;

namespace {

// Counts characters, not bytes, to get a width in cells: "Menü" has 5 bytes but takes 4 cells.
// Centring by size() would shift texts with umlauts.
int length(std::string_view s) {
    return static_cast<int>(ui::utf8Length(s));
}

// The view need not end in a null byte, so its size in bytes goes along as the limit. The
// attribute stays set on the window afterwards, which is why the drawing functions here set their
// own first.
void put(WINDOW* win, int row, int col, std::string_view text, attr_t attr) {
    wattrset(win, static_cast<int>(attr));
    mvwaddnstr(win, row, col, text.data(), static_cast<int>(text.size()));
}

void frame(WINDOW* win, const ui::CellRect& r, attr_t attr) {
    // Anything smaller has no room for four separate corners.
    if (r.cols < 2 || r.rows < 2)
        return;
    wattrset(win, static_cast<int>(attr));
    // The last row and column belong to the frame: from row 3 with 5 rows, the bottom is row 7 and
    // the sides fill rows 4 to 6.
    const int bottom = r.row + r.rows - 1;
    const int right = r.col + r.cols - 1;
    mvwhline_set(win, r.row, r.col + 1, WACS_HLINE, r.cols - 2);
    mvwhline_set(win, bottom, r.col + 1, WACS_HLINE, r.cols - 2);
    mvwvline_set(win, r.row + 1, r.col, WACS_VLINE, r.rows - 2);
    mvwvline_set(win, r.row + 1, right, WACS_VLINE, r.rows - 2);
    mvwadd_wch(win, r.row, r.col, WACS_ULCORNER);
    mvwadd_wch(win, r.row, right, WACS_URCORNER);
    mvwadd_wch(win, bottom, r.col, WACS_LLCORNER);
    mvwadd_wch(win, bottom, right, WACS_LRCORNER);
}

void windowFrame(WINDOW* win, const ui::DialogTemplate& t, int cols) {
    const attr_t a = attrFor(Role::Dialog);
    // A window with a title bar gets double lines, one without it single lines. The border
    // functions draw with the window's current attribute, so it is set first.
    wattrset(win, static_cast<int>(a));
    if (t.titleBar)
        wborder_set(win, WACS_D_VLINE, WACS_D_VLINE, WACS_D_HLINE, WACS_D_HLINE, WACS_D_ULCORNER,
                    WACS_D_URCORNER, WACS_D_LLCORNER, WACS_D_LRCORNER);
    else
        box_set(win, nullptr, nullptr);
    if (!t.titleBar || t.caption.empty())
        return;
    // captionCell names the first letter, so the text starts one cell earlier with its leading
    // blank. It overwrites part of the top border and must come after it.
    put(win, 0, captionCell(t, cols).col - 1, " " + ui::shownCaption(t) + " ",
        attrFor(Role::Caption));
}

attr_t controlAttr(const ui::ControlState& c, bool focused) {
    // Disabled wins over focused.
    if (!c.enabled)
        return attrFor(Role::Disabled);
    return attrFor(focused ? Role::Focus : Role::Dialog);
}

// The letter a "&" marks is underlined while the control can be pressed.
void drawLabel(WINDOW* win, int row, int col, Mnemonic label, const ui::ControlState& c,
               attr_t attr) {
    if (!c.enabled)
        label.hot = -1;
    drawMnemonic(win, row, col, label, attr);
}

// Returns where the cursor shows the button: its label's first letter.
Cell drawButton(WINDOW* win, const ui::CellRect& r, const ui::ControlState& c, bool focused) {
    if (c.text.empty())
        return {r.row, r.col}; // a button without a label is left out, as in every front end
    const Mnemonic label = buttonLabel(c.text);
    // A label wider than its button starts at the left edge instead of before it: 8 letters in 12
    // cells start 2 cells in, 14 letters at 0.
    const int col = r.col + std::max(0, (r.cols - length(label.text)) / 2);
    attr_t a = controlAttr(c, focused);
    // The focus look takes precedence, so the default button stands out only while another control
    // has the focus.
    if (c.enabled && !focused && hasStyle(*c.tpl, ui::Default))
        a = emphasized(a);
    drawLabel(win, r.row, col, label, c, a);
    return {r.row, col + kButtonWordsAt};
}

Cell drawEdit(WINDOW* win, const ui::CellRect& r, const ui::ControlState& c, bool focused,
              EditLine& line, int maxCols) {
    // maxCols keeps the field off the window's right border: with a limit of 39, a field at column
    // 30 that wants 15 cells gets 9.
    const int width = std::min(editWidth(*c.tpl), maxCols - r.col);
    const attr_t a =
        c.enabled ? attrFor(focused ? Role::FieldFocus : Role::Field) : attrFor(Role::Disabled);
    // Blanks fill the whole width first, so that the field shows its extent even when it is empty
    // or its text is short.
    wattrset(win, static_cast<int>(a));
    mvwhline(win, r.row, r.col, ' ', width);
    // The first visible character for this width; the cursor column below is counted from it.
    const int first = line.scrollFor(width);
    // The selection shows only while the field has the focus: the one
    // highlight on the screen is the focus's.
    put(win, r.row, r.col, line.visible(first, width),
        line.selected() && focused ? a | A_REVERSE : a);
    return {r.row, r.col + line.cursor() - first};
}

// The picture in half blocks, centred in the control's cells as the desktop
// centres its icon.
void drawIconPicture(WINDOW* win, const ui::CellRect& r, const IconPicture& picture,
                     PairCache& pairs) {
    const auto colours = iconColours(picture, COLORS, roleBackground(Role::Icon));
    // One cell holds two pixels, one above the other, so 12 pixel rows need 6 cell rows; in a
    // control of 8 rows they start one row down. A picture too large for the control loses its
    // right and lower parts.
    const int rows = std::min(r.rows, picture.pixelRows / 2);
    const int cols = std::min(r.cols, picture.cols);
    const int top = r.row + (r.rows - rows) / 2;
    const int left = r.col + (r.cols - cols) / 2;
    std::vector<cchar_t> line(static_cast<std::size_t>(cols));
    for (int row = 0; row < rows; ++row) {
        // Cell row 3, for instance, combines pixel rows 6 and 7.
        const auto cells = halfBlockRow(colours[static_cast<std::size_t>(2 * row)],
                                        colours[static_cast<std::size_t>(2 * row + 1)], pairs);
        for (int col = 0; col < cols; ++col) {
            const HalfBlock& cell = cells[static_cast<std::size_t>(col)];
            // The cache hands out the pair number, but curses must be told its colours before the
            // pair is first drawn with.
            if (cell.pair.fresh)
                init_pair(static_cast<short>(cell.pair.number), static_cast<short>(cell.fg),
                          static_cast<short>(cell.bg));
            const wchar_t* glyph = cell.glyph == Glyph::Upper   ? L"\u2580"
                                   : cell.glyph == Glyph::Lower ? L"\u2584"
                                                                : L" ";
            setcchar(&line[static_cast<std::size_t>(col)], glyph, A_NORMAL,
                     static_cast<short>(cell.pair.number), nullptr);
        }
        // Writes the finished cells as they are, each with its own pair, whatever attribute the
        // window has at the moment.
        mvwadd_wchnstr(win, top + row, left, line.data(), cols);
    }
}

// A picture where the terminal has colours to spare and half blocks to draw
// it with; the letters elsewhere, NO_COLOR included.
void drawIcon(WINDOW* win, const ui::CellRect& r, const ui::ControlState& c, PairCache* pairs) {
    const IconPicture* picture = iconPicture(c.text);
    // The half blocks are not ASCII, so a locale with multibyte characters is needed as well as
    // the colours.
    if (picture != nullptr && pairs != nullptr && pairs->capacity() > 0 && coloursInUse() &&
        COLORS >= 8 && MB_CUR_MAX > 1) {
        drawIconPicture(win, r, *picture, *pairs);
        return;
    }
    const std::string badge = iconBadge(c.text);
    if (badge.empty())
        return;
    // The blanks are part of the badge and are counted in its width when it is centred.
    const std::string shown = " " + badge + " ";
    const int col = r.col + std::max(0, (r.cols - length(shown)) / 2);
    // Without colours the focus is reverse video, which a badge must not look
    // like: it stands out in bold there.
    const attr_t look = coloursInUse() ? A_REVERSE : A_BOLD;
    put(win, r.row + std::max(0, (r.rows - 1) / 2), col, shown, attrFor(Role::Icon) | look);
}

// The frame comes first because the caption is written over its top line and the labels over its
// bottom line. The chart's rows fill the cells between, one row and one column inside the frame.
void drawChart(WINDOW* win, const ui::CellRect& r, const ui::ControlState& c,
               const ui::Dialog& dialog) {
    const attr_t a = controlAttr(c, false);
    frame(win, r, a);
    const ui::ChartSource* source = ui::chartSourceOf(dialog);
    // A dialog that supplies no chart points still gets its frame and whatever chartCells makes of
    // an empty list.
    const ChartCells cells = chartCells(
        c.text, source != nullptr ? source->chartPoints(c.tpl->id) : std::vector<ui::ChartPoint>{},
        r.cols, r.rows);
    if (!cells.caption.empty())
        put(win, r.row, r.col + 2, cells.caption, a);
    for (std::size_t i = 0; i < cells.rows.size(); ++i)
        put(win, r.row + 1 + static_cast<int>(i), r.col + 1, cells.rows[i], a);
    const int bottom = r.row + r.rows - 1;
    for (const ChartLabel& label : cells.labels)
        put(win, bottom, r.col + 1 + label.col, label.text, a);
}

} // namespace

// Gives the cell of the caption's first letter, or the first cell inside the border where there is
// no caption. windowFrame places the text by it and DialogLayer::draw rests the cursor there, so
// the two agree.
Cell captionCell(const ui::DialogTemplate& t, int cols) {
    if (!t.titleBar || t.caption.empty())
        return {1, 1};
    // The 2 stands for the blanks around the caption, the + 1 steps over the left one. In 40
    // columns, 10 letters give (40 - 10 - 2) / 2 = 14 and so column 15, with 14 border cells left
    // on either side. The minimum of 1 keeps a long caption off the corner.
    return {0, std::max(1, (cols - length(ui::shownCaption(t)) - 2) / 2) + 1};
}

// Both edges go through clientRow, so a control loses height when rows inside it are given up: if
// rows 4 and 10 map to 4 and 9, a control of 6 rows keeps 5. Columns are only shifted. The mouse
// lookup in DialogLayer uses the same function, so clicks land where things are drawn.
ui::CellRect controlCells(const ui::ControlTemplate& c, const DialogGeometry& g) {
    ui::CellRect r = ui::toCells(c.rect);
    const int first = g.clientRow(r.row);
    r.rows = g.clientRow(r.row + r.rows) - first;
    r.row = first + g.clientTop;
    r.col += g.clientLeft;
    return r;
}

Cell drawDialog(WINDOW* win, const ui::DialogWindow& dialog, const DialogGeometry& g,
                const DrawState& state) {
    const attr_t base = attrFor(Role::Dialog);
    // The background is set before werase, which fills the window with it.
    wbkgdset(win, ' ' | base);
    wattrset(win, static_cast<int>(base));
    werase(win);
    windowFrame(win, dialog.tpl(), g.cols);
    if (state.menu != nullptr)
        state.menu->drawBar(win, g.cols);

    // Stays empty unless the focused control or its widget gives a place; the caller tests for a
    // negative row.
    Cell cursor;
    // Where each text line drawn so far ends with a letter, so that a text
    // starting in the very next cell keeps a blank between them, as the
    // proportional letters of the desktop do.
    std::vector<Cell> wordEnds;
    // The window keeps its German texts; what is drawn is in the game's language.
    std::vector<ui::ControlState> controls = dialog.controls();
    for (auto& c : controls)
        c.text = ui::shownText(dialog, c);
    // Later controls are drawn over earlier ones, and DialogLayer::controlAt searches in the
    // opposite order to match.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        const auto r = controlCells(*c.tpl, g);
        const bool focused = static_cast<int>(i) == state.focus;
        switch (c.tpl->kind) {
        case ControlKind::Text: {
            // The same test as for runsOn below, seen from the second text, so that a joined pair
            // is drawn just once, by its first half.
            if (i > 0 && runsOnInto(*controls[i - 1].tpl, controls[i - 1].text, *c.tpl))
                break; // drawn with the text it continues
            const bool runsOn =
                i + 1 < controls.size() && runsOnInto(*c.tpl, c.text, *controls[i + 1].tpl);
            const auto lines =
                runsOn ? flowText(*c.tpl, c.text, *controls[i + 1].tpl, controls[i + 1].text)
                       : layoutText(*c.tpl, c.text);
            for (const auto& line : lines) {
                const int row = r.row + line.row;
                int col = r.col + line.col;
                const int n = length(line.text);
                // A line that fills its control is not moved, as there is no spare cell for the
                // shift. Otherwise, if an earlier text ended so that column 12 is the next free
                // cell and this one starts at 12 in the same row, it moves to 13.
                const bool touches =
                    !line.text.empty() && line.text.front() != ' ' && n < r.cols &&
                    std::any_of(wordEnds.begin(), wordEnds.end(),
                                [&](const Cell& e) { return e.row == row && e.col == col; });
                if (touches)
                    ++col;
                put(win, row, col, line.text, controlAttr(c, false));
                // Records the first cell after the text, counted from where it was really drawn,
                // shift included.
                if (!line.text.empty() && line.text.back() != ' ')
                    wordEnds.push_back({row, col + n});
            }
            break;
        }
        case ControlKind::Group:
            frame(win, r, controlAttr(c, false));
            // Written after the frame, since the title replaces part of its top line.
            if (!c.text.empty())
                put(win, r.row, r.col + 2, " " + c.text + " ", controlAttr(c, false));
            break;
        case ControlKind::Frame:
            if (hasStyle(*c.tpl, ui::Chart))
                // The window hands out no const dialog, but the points are
                // only read.
                drawChart(win, r, c, const_cast<ui::DialogWindow&>(dialog).dialog());
            else
                frame(win, r, controlAttr(c, false));
            break;
        case ControlKind::Button: {
            const Cell at = drawButton(win, r, c, focused);
            if (focused)
                cursor = at;
            break;
        }
        case ControlKind::Radio:
            drawLabel(win, r.row, r.col, radioLabel(c.checked, c.text), c, controlAttr(c, focused));
            if (focused)
                cursor = {r.row, r.col + kRadioMarkAt};
            break;
        case ControlKind::Edit:
            if (state.edits != nullptr) {
                // The map is keyed by the same control index, and DialogLayer has made a line for
                // every edit control. The limit leaves out the last column, which is the border.
                const Cell at = drawEdit(win, r, c, focused, (*state.edits)[i], g.cols - 1);
                if (focused)
                    cursor = at;
            }
            break;
        case ControlKind::Icon:
            drawIcon(win, r, c, state.pairs);
            break;
        }
        // Runs after the control's own drawing, so a widget can sit in a frame the switch has just
        // drawn.
        if (state.widgets != nullptr)
            if (auto it = state.widgets->find(i); it != state.widgets->end()) {
                // One cell less on each side leaves that frame standing.
                const ui::CellRect inner{r.col + 1, r.row + 1, r.cols - 2, r.rows - 2};
                const Cell at = it->second->draw(win, inner, focused);
                // A widget that answers with a negative row leaves the cursor as the control set
                // it.
                if (focused && at.row >= 0)
                    cursor = at;
            }
    }
    // Keeps the last control's attribute from colouring what is drawn in this window next.
    wattrset(win, A_NORMAL);
    return cursor;
}

} // namespace marvola::tui
