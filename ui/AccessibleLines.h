// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <vector>

// How the controls of a window read as lines, from the template's geometry
// alone: the part of ui/Accessible that knows rows, columns and questions.
namespace marvola::ui::accessible::lines {

// A text of several lines stands on its own, whatever is beside it.
bool isBlock(const ControlTemplate& c);
// An enabled or disabled button, radio button or edit field.
bool isFocusable(const ControlTemplate& c);

// The controls read on index's row, left to right, cut at the focusable
// controls: a radio button heads the texts to its right, any other focusable
// control ends the texts to its left. The segment that holds index.
std::vector<int> segmentOf(const DialogWindow& w, int index);
// The texts to the right of a radio button, up to the next focusable control.
std::vector<int> textsAfter(const DialogWindow& w, int radio);
// The texts to the left of a button, back to the previous focusable control.
std::vector<int> textsBefore(const DialogWindow& w, int button);
// The texts that ask what an edit field takes: the nearest text above it and
// the lines right above that one.
std::vector<int> questionOf(const DialogWindow& w, int edit);
// The top of the column a text stands in (same place and width, one right
// under the other), or kNone.
int columnHeading(const DialogWindow& w, int index);

// True when the button's label is shown by another button of the window too.
bool sharesLabel(const DialogWindow& w, int button);

// Which control's name already reads each control (kNone for none): the
// texts of a radio's row, an edit field's question. A shared button's row
// stays the window's own: its name says only the row's first text.
std::vector<int> readBy(const DialogWindow& w);

} // namespace marvola::ui::accessible::lines
