// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ServiceLayout.h"

#include "resources/CellGrid.h"
#include "ui/DialogServices.h"
#include "ui/TextLayout.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::tui {

namespace grid = resources::grid;
using namespace ui::service;

namespace {

constexpr int kOkCols = 10;
constexpr int kCancelCols = 15;

// The text beside an optional icon and the buttons below it.
void layOutMessage(ui::ServiceWindow& box, bool withIcon) {
    // The window must have a kText control, as the pointer is used unchecked. A question 30
    // characters wide gets 2 + 7 + 30 + 2 = 41 columns; short error texts still get 31, room for
    // both buttons.
    const std::string_view text = box.control(kText)->text;
    const int iconCols = withIcon ? 7 : 0;
    const int width = std::clamp(widestLine(text), 20, 64);
    const int lines = std::max(1, static_cast<int>(ui::wrapText(text, width).size()));
    const int cols = std::max(2 + iconCols + width + 2, kOkCols + kCancelCols + 6);
    place(box, kText, grid::cells(2 + iconCols, 1, width, lines));
    // Added without a commit of its own; the place and setCells calls below commit afterwards.
    if (withIcon)
        box.controls().push_back(grid::icon(ui::kNoId, "stop", 2, 1));
    const int buttonRow = 1 + std::max(lines, withIcon ? 2 : 1) + 1;
    placeButtons(box, cols, buttonRow);
    setCells(box, cols, buttonRow + 2);
}

} // namespace

int widestLine(std::string_view text) {
    int widest = 0;
    // The limit of 1 << 20 is far beyond real texts, so in practice only hard breaks split lines.
    for (const auto& line : ui::wrapText(text, 1 << 20))
        widest = std::max(widest, static_cast<int>(ui::utf8Length(line)));
    return widest;
}

// An id that no control has changes no rectangle, but the window is committed all the same.
void place(ui::ServiceWindow& box, int id, ui::Rect rect) {
    for (auto& c : box.controls())
        if (c.id == id)
            c.rect = rect;
    box.commit();
}

void placeButtons(ui::ServiceWindow& box, int cols, int row) {
    const bool withCancel = box.control(ui::kCancel) != nullptr;
    const int width = kOkCols + (withCancel ? 2 + kCancelCols : 0);
    const int col = (cols - width) / 2;
    // Only the rectangle is taken from the button made here, so its text can be empty. In 41
    // columns, OK and Cancel need 10 + 2 + 15 = 27, which puts them at columns 7 and 19.
    place(box, ui::kOk, grid::button(ui::kOk, "", col, row, kOkCols).rect);
    if (withCancel)
        place(box, ui::kCancel,
              grid::button(ui::kCancel, "", col + kOkCols + 2, row, kCancelCols).rect);
}

void setCells(ui::ServiceWindow& box, int cols, int rows) {
    box.setSize(cols * 4, rows * 8);
    box.commit();
}

void layOutQuestion(ui::QuestionBox& box) {
    layOutMessage(box, true);
}

void layOutError(ui::ErrorBox& box) {
    layOutMessage(box, false);
}

void layOutTextInput(ui::TextInputBox& box) {
    const std::string_view prompt = box.control(kText)->text;
    // A capacity of 30 gives a field of 31 cells. The prompt's width is never below the field's,
    // so a short prompt gives 31 + 4 = 35 columns.
    const int field = std::clamp(box.capacity() + 1, 20, 60);
    const int width = std::clamp(widestLine(prompt), field, 60);
    const int lines = std::max(1, static_cast<int>(ui::wrapText(prompt, width).size()));
    const int cols = std::max(width + 4, kOkCols + kCancelCols + 6);
    place(box, kText, grid::cells(2, 1, width, lines));
    place(box, kEdit, grid::edit(kEdit, 2, lines + 2, field).rect);
    placeButtons(box, cols, lines + 4);
    setCells(box, cols, lines + 6);
}

} // namespace marvola::tui
