// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace marvola::ui {

// Breaks a text into lines of at most width characters: at CR LF (or a lone LF),
// else at the last blank that fits; a word longer than a line is cut. Blanks at
// a soft break are dropped, all others kept.
std::vector<std::string> wrapText(std::string_view text, int width);

// A rectangle in character cells: dialog units mapped at 4 per column and 8 per
// row, rounded to the nearest cell.
struct CellRect {
    int col = 0;
    int row = 0;
    int cols = 0;
    int rows = 0;
};
CellRect toCells(const Rect& r);

// Whether a control's text, wrapped as a front end wraps it, fits its rectangle.
// Single-line controls must fit on one line.
bool textFits(const ControlTemplate& c, std::string_view text);

} // namespace marvola::ui
