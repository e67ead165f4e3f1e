// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/Layout.h"

namespace marvola::tui {

// Sends the terminal what the windows changed since the last frame (after
// update_panels) and leaves the cursor on a screen cell, {-1, -1} for none.
// The cursor's line goes last: a screen reader that speaks what is written,
// or reads the line the cursor lands on, ends on what has the focus. A frame
// that changes nothing sends nothing.
void sendFrame(Cell cursor);

} // namespace marvola::tui
