// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// What a screen reader says of an open window, the same in every front end:
// the names of the controls, the window's name and what it shows at opening,
// and what to announce after an event. All of it is read off the live window:
// rows and labels come from the template's geometry (controls on one row, the
// text above an edit field), a few tables cover what geometry cannot tell.
// Indices are positions in the window's control list.
namespace marvola::ui::accessible {

inline constexpr int kNone = -1;

// The name of a control: for those that take the focus, what it is and what
// it holds. An amount field is named by its question, a radio choice with the
// figures of its row, a keypad key by what it does, a button that shares its
// label with others by its row; "&" marks are read as the word they mark.
std::string controlName(const DialogWindow& w, int index);
// What is read after the name when the control has the focus: for a button
// of a table row, the rest of the row with its headings. Often empty.
std::string controlDescription(const DialogWindow& w, int index);

// The control a text or a figure is read with: the label before it on its
// row (for a figure "An Steuern zahlten Sie"), else its column's heading;
// for an edit field its question. kNone when it stands alone.
int labelOf(const DialogWindow& w, int index);
// The controls that read as one line with index, left to right (itself
// included): a figure with its label and unit.
std::vector<int> lineOf(const DialogWindow& w, int index);

// The window's name: its caption, or what a window without one is.
std::string windowName(const DialogWindow& w);
// What the window shows, read when it opens, after its name: its texts line
// by line, each figure with its label and unit ("An Steuern zahlten Sie 400
// Sesterzen."). Texts the focusable controls' names already say are left
// out.
std::string windowDescription(const DialogWindow& w);
// What a window says when the player comes back to it (the main window after
// a dialog, a year end or a load): the year, the title and the money; empty
// for the windows that have no such summary.
std::string returnSummary(const DialogWindow& w);

// The texts of every control, taken before an event, to tell afterwards what
// it changed.
using Texts = std::vector<std::string>;
Texts texts(const DialogWindow& w);
// What to announce after a click or a key: each text that changed and is not
// empty, read as its line (a deal's result or refusal, a figure with its
// label), and an edit field's new text (the calculator's display). Typing is
// echoed by the reader itself, so call it after clicks, not after typing.
// pressed is the control clicked: a deal's button that changed nothing (the
// same refusal again) has its dialog's result said again.
std::string announcement(const DialogWindow& w, const Texts& before, int pressed = kNone);

// A text as a reader should get it: "&" marks read, blanks and line breaks
// run together, no blanks at either end.
std::string speakable(std::string_view text);
// Fills {0}, {1}, ... of a phrase of ui/AccessibleTexts.h, in the game's language.
std::string fill(std::string_view format, std::initializer_list<std::string_view> args);

} // namespace marvola::ui::accessible
