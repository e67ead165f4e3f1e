// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/ServiceWindows.h"
#include "ui/Template.h"

#include <string_view>

// Where the controls of the service windows of ui/ go on the terminal. The
// windows keep their names, ids, texts and limits; the terminal gives their
// controls places, the window its size, and adds what only it shows.
namespace marvola::tui {

// The question box with the stop sign beside its text, or the error box.
void layOutQuestion(ui::QuestionBox& box);
void layOutError(ui::ErrorBox& box);
// The prompt above a field as wide as the input may be long, within reason.
void layOutTextInput(ui::TextInputBox& box);

// Gives the control with id its rectangle.
void place(ui::ServiceWindow& box, int id, ui::Rect rect);
// OK (and Abbrechen, where the window has it) centred in a row of a client
// area cols cells wide.
void placeButtons(ui::ServiceWindow& box, int cols, int row);
// The client area in cells.
void setCells(ui::ServiceWindow& box, int cols, int rows);

// The widest hard line of a text, in characters.
int widestLine(std::string_view text);

} // namespace marvola::tui
