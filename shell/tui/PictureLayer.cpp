// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/PictureLayer.h"

#include "shell/tui/Colors.h"
#include "shell/tui/HalfBlocks.h"
#include "shell/tui/Layout.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace marvola::tui {

namespace {

// The window's own background where the picture does not reach: the grey of
// the dialogs.
constexpr uint32_t kBackground = 0xD0D0D0;

// The foreground colours the upper half of the cell and the background the lower, so one cell
// shows two pixels.
constexpr wchar_t kUpperHalf[] = L"\u2580";
constexpr wchar_t kLowerHalf[] = L"\u2584";
constexpr wchar_t kBlank[] = L" ";

// Half blocks need a character set that has them.
bool blocksAvailable() {
    // MB_CUR_MAX follows the locale in force: above 1 for UTF-8, 1 in a single-byte character set.
    return MB_CUR_MAX > 1;
}

uint32_t mean(uint32_t a, uint32_t b) {
    // Each channel is averaged by itself, so no carry spills into its neighbour: 0xFF0000 and
    // 0x0000FF give 0x7F007F.
    auto ch = [&](int shift) { return (((a >> shift) & 0xFF) + ((b >> shift) & 0xFF)) / 2; };
    return ch(16) << 16 | ch(8) << 8 | ch(0);
}

void put(WINDOW* win, int row, int col, const wchar_t* text, attr_t attr, int pair) {
    cchar_t cell;
    setcchar(&cell, text, attr, static_cast<short>(pair), nullptr);
    mvwadd_wch(win, row, col, &cell);
}

} // namespace

// No window exists until attach; until then draw returns {-1, -1} and contains is false.
PictureLayer::PictureLayer(const ui::PictureView& view, PairCache& pairs)
    : caption_(view.caption), windowWidth_(view.windowWidth), windowHeight_(view.windowHeight),
      titleBar_(view.titleBar), picture_(view.picture), pairs_(pairs) {}

PictureLayer::~PictureLayer() {
    detach();
}

void PictureLayer::attach(int screenRows, int screenCols) {
    detach();
    // Two rows and two columns are kept for the frame. A 640 x 480 window on an 80 x 24 screen is
    // scaled by the smaller of 78 / 640 and 44 / 480, about 0.092, to 59 columns and 22 rows.
    const PictureCells cells =
        fitPicture(windowWidth_, windowHeight_, screenCols - 2, screenRows - 2);
    // An empty window size or a screen without room inside the frame leaves the layer detached.
    if (cells.cols <= 0)
        return;
    // Shrinking reads the whole picture, so the result is kept across detach and made again only
    // when the cell size changes. Each cell row needs two pixel rows: 59 x 22 cells take 59 x 44
    // pixels.
    if (cells.cols != cells_.cols || cells.rows != cells_.rows) {
        cells_ = cells;
        shrunk_ = shrinkWindow(picture_, windowWidth_, windowHeight_, cells.cols, 2 * cells.rows,
                               kBackground);
    }
    const int rows = cells_.rows + 2;
    const int cols = cells_.cols + 2;
    top_ = centredOrigin(screenRows, rows);
    left_ = centredOrigin(screenCols, cols);
    win_ = newwin(rows, cols, top_, left_);
    if (win_ != nullptr)
        panel_ = new_panel(win_);
}

void PictureLayer::detach() {
    // The panel goes before its window. cells_ and shrunk_ stay for the next attach.
    if (panel_ != nullptr)
        del_panel(panel_);
    if (win_ != nullptr)
        delwin(win_);
    panel_ = nullptr;
    win_ = nullptr;
}

// The frame counts as part of the window, hence the + 2.
bool PictureLayer::contains(int row, int col) const {
    return win_ != nullptr && row >= top_ && row < top_ + cells_.rows + 2 && col >= left_ &&
           col < left_ + cells_.cols + 2;
}

Cell PictureLayer::draw() {
    if (win_ == nullptr)
        return {};
    const Cell cursor = drawFrame();
    drawCells();
    wattrset(win_, A_NORMAL);
    return {top_ + cursor.row, left_ + cursor.col};
}

Cell PictureLayer::drawFrame() {
    Cell cursor{1, 1};
    wattrset(win_, static_cast<int>(attrFor(Role::Dialog)));
    if (!titleBar_)
        box_set(win_, nullptr, nullptr);
    else
        wborder_set(win_, WACS_D_VLINE, WACS_D_VLINE, WACS_D_HLINE, WACS_D_HLINE, WACS_D_ULCORNER,
                    WACS_D_URCORNER, WACS_D_LLCORNER, WACS_D_LRCORNER);
    // The picture may take the hint line's row, so how to go on is told in
    // its bottom border, where there is room.
    const std::string hint = ui::tr(" Enter: weiter ");
    const int width = static_cast<int>(ui::utf8Length(hint));
    const bool hinted = cells_.cols >= width + 2;
    if (hinted) {
        // Centred in the bottom border: 15 characters under 59 picture columns start at (61 - 15)
        // / 2 = 23, and the cursor goes to 24, past the leading blank.
        cursor = {cells_.rows + 1, (cells_.cols + 2 - width) / 2 + 1};
        // The count passed is in bytes, while the place was worked out in characters.
        mvwaddnstr(win_, cursor.row, cursor.col - 1, hint.c_str(), static_cast<int>(hint.size()));
    }
    if (!titleBar_)
        return cursor;
    const int room = cells_.cols - 2;
    if (room <= 0)
        return cursor;
    const std::string caption =
        ui::utf8Prefix(" " + ui::shown(caption_) + " ", static_cast<std::size_t>(room));
    // A caption cut to the full room starts at column 2, leaving two border cells at either end.
    const int col = std::max(1, (cells_.cols + 2 - static_cast<int>(ui::utf8Length(caption))) / 2);
    wattrset(win_, static_cast<int>(attrFor(Role::Caption)));
    mvwaddnstr(win_, 0, col, caption.c_str(), static_cast<int>(caption.size()));
    // The hint has the cursor if it is shown, else the caption's first letter past the blank.
    return hinted ? cursor : Cell{0, col + 1};
}

void PictureLayer::drawCells() {
    wattrset(win_, A_NORMAL);
    const bool blocks = blocksAvailable();
    const bool colour = coloursInUse() && COLORS >= 8 && pairs_.capacity() > 0;
    // A two-colour terminal shows the picture inverted, its dark pixels in
    // the foreground; one that has colours but may not use them (NO_COLOR)
    // or has no pairs to spare shows it as it is, in its two video modes.
    const bool inverted = !has_colors() || COLORS < 3;
    std::vector<int> uppers(static_cast<std::size_t>(cells_.cols));
    std::vector<int> lowers(uppers.size());
    std::vector<cchar_t> line(uppers.size());
    for (int row = 0; row < cells_.rows; ++row) {
        if (colour) {
            for (int col = 0; col < cells_.cols; ++col) {
                uint32_t upper = shrunk_.at(col, 2 * row);
                uint32_t lower = shrunk_.at(col, 2 * row + 1);
                // Without half blocks the cell has one colour, so its two pixels are merged first.
                if (!blocks)
                    upper = lower = mean(upper, lower);
                uppers[static_cast<std::size_t>(col)] = nearestColour(upper, COLORS);
                lowers[static_cast<std::size_t>(col)] = nearestColour(lower, COLORS);
            }
            const std::vector<HalfBlock> cells = halfBlockRow(uppers, lowers, pairs_);
            // The row goes in whole: these cells need none of the cursor
            // handling a character at a time gets.
            for (int col = 0; col < cells_.cols; ++col) {
                const HalfBlock& cell = cells[static_cast<std::size_t>(col)];
                // A fresh pair gets its colours here, before the cells that use its number are
                // written.
                if (cell.pair.fresh)
                    init_pair(static_cast<short>(cell.pair.number), static_cast<short>(cell.fg),
                              static_cast<short>(cell.bg));
                const wchar_t* glyph = cell.glyph == Glyph::Upper   ? kUpperHalf
                                       : cell.glyph == Glyph::Lower ? kLowerHalf
                                                                    : kBlank;
                setcchar(&line[static_cast<std::size_t>(col)], glyph, A_NORMAL,
                         static_cast<short>(cell.pair.number), nullptr);
            }
            mvwadd_wchnstr(win_, row + 1, 1, line.data(), cells_.cols);
            continue;
        }
        for (int col = 0; col < cells_.cols; ++col) {
            uint32_t upper = shrunk_.at(col, 2 * row);
            uint32_t lower = shrunk_.at(col, 2 * row + 1);
            if (!blocks)
                upper = lower = mean(upper, lower);
            // Without half blocks a cell is one pixel, which both halves share.
            const int y = blocks ? 2 * row : row;
            // Comparing with inverted flips the result where the picture is shown inverted: a
            // bright pixel then leaves its half in the background.
            const bool up = brightAt(upper, col, y) != inverted;
            // Without half blocks both calls get the same colour and place, so up equals down and
            // only the two blanks below are drawn.
            const bool down = brightAt(lower, col, blocks ? y + 1 : y) != inverted;
            // Both halves lit is a blank in reverse video, which needs no block character.
            if (up && down)
                put(win_, row + 1, col + 1, kBlank, A_REVERSE, 0);
            else if (up)
                put(win_, row + 1, col + 1, kUpperHalf, A_NORMAL, 0);
            else if (down)
                put(win_, row + 1, col + 1, kLowerHalf, A_NORMAL, 0);
            else
                put(win_, row + 1, col + 1, kBlank, A_NORMAL, 0);
        }
    }
}

} // namespace marvola::tui
