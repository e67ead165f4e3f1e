// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <string_view>
#include <vector>

// The one keyboard rule of every front end: where the focus starts, where Tab
// and the arrow keys take it, what Enter, Space, Alt+letter and Esc press. The
// front ends only translate their keys into these questions, so that a dialog
// answers the same keys in the same way whatever shows it. Indices are
// positions in the window's control list.
namespace marvola::ui::keyboard {

inline constexpr int kNone = -1;

enum class Arrow { Up, Down, Left, Right };

// An enabled button, radio button or edit field.
bool takesFocus(const ControlState& c);
// A key of the calculator keypad, in a dialog that has the amount field.
bool isKeypadKey(const DialogWindow& w, int index);

// The amount field in a keypad dialog, the edit field of a text input or a
// file choice, else the template's default button (but in the main window,
// whose default button ends a year), else the first stop of the tab order.
int initialFocus(const DialogWindow& w);

// In a keypad dialog: the amount field, the buttons that use the amount, the
// dialog's other buttons in template order, the keypad keys row by row, then
// its radio groups and other fields.
// Elsewhere the template's order. A radio group is one stop: its checked
// button, or its first enabled one.
std::vector<int> tabOrder(const DialogWindow& w);
// The stop after (step 1) or before (step -1) current, wrapping; a control
// that is no stop (a radio button not standing for its group) counts as its
// group's stop.
int nextStop(const DialogWindow& w, int current, int step);

// Where an arrow key moves the focus from current: within the keypad by
// position, within a radio group to the neighbouring button (which the front
// end then presses), between other buttons along the tab order. kNone leaves
// the key to the focused control (the cursor of an edit field) or ignores it.
int arrowTarget(const DialogWindow& w, int current, Arrow arrow);
// Whether moving onto target by an arrow key also presses it (radio buttons).
bool arrowPresses(const DialogWindow& w, int target);

// What Enter presses: the focused push button; from anywhere else the
// template's default button, if it is enabled; else nothing.
int enterTarget(const DialogWindow& w, int focus);
// What Space presses: the focused push button or radio button, else nothing.
int spaceTarget(const DialogWindow& w, int focus);
// The enabled button whose text marks letter with "&"; buttons without a mark
// have no accelerator. letter is folded (ui::foldLetter).
int mnemonicTarget(const DialogWindow& w, std::string_view letter);
// Esc closes a dialog as its close box does (end code 2); the main window,
// the one with the menu bar, stays: quitting is "&Ende" or its close box.
bool escapeCloses(const DialogWindow& w);

// The template's default button, enabled or not, or kNone.
int defaultButton(const DialogWindow& w);

} // namespace marvola::ui::keyboard
