// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <string>

namespace marvola::tui {

// The line that keeps the estate in view while a dialog covers the main
// window: the main window's figures (a label ending in ":", its value on the
// same row and the unit after it), the first of them always, the others where
// the dialog on top names them. Empty where the dialog on top has no amount
// field and names none of them but the first.
// Only whole figures, as many as fit in cols cells.
std::string statusLine(const ui::DialogWindow& main, const ui::DialogWindow& top, int cols);

} // namespace marvola::tui
