// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Accessible.h"
#include "ui/DialogWindow.h"

#include <string>

namespace marvola::web {

// What the page says after the player's event in a window that stays open.
// Back in it after the windows the event opened, the main window says the
// year, the title and the money (other windows say what changed, as their
// name is read with the focus); else what the event changed: a deal's result
// or refusal, a figure with its label, the calculator's display. Typing says
// nothing: the screen reader echoes it itself.
std::string spokenAfter(const ui::DialogWindow& w, const ui::accessible::Texts& before,
                        bool cameBack, bool typed);

} // namespace marvola::web
