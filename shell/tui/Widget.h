// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/Keys.h"
#include "shell/tui/Layout.h"
#include "ui/DialogWindow.h"
#include "ui/TextLayout.h"

#include <curses.h>

namespace marvola::tui {

// A control that the terminal adds to a service window and draws and drives
// itself (the file list), in the place of a frame without an id. It takes the
// focus in its place along the tab order.
class Widget {
  public:
    virtual ~Widget() = default;
    // area is in window cells, inside the frame. Returns the window cell
    // where the terminal cursor shows the focus while focused, else {}.
    virtual Cell draw(WINDOW* win, const ui::CellRect& area, bool focused) = 0;
    // True when the widget took the key; the keys it leaves go to the window.
    virtual bool key(const Input& in, ui::DialogWindow& dialog) = 0;
    // A key for an edit field of the window (by its id), before the field
    // takes it; true when the widget took it instead.
    virtual bool fieldKey(int /*id*/, const Input& /*in*/, ui::DialogWindow& /*dialog*/) {
        return false;
    }
    // A click at a row of the area; returns the id of the button it presses,
    // or ui::kNoId.
    virtual int click(int row, ui::DialogWindow& dialog) = 0;
    // Runs before any button of the window is pressed; false keeps the press
    // from the dialog.
    virtual bool allowPress(int /*id*/, ui::DialogWindow& /*dialog*/) { return true; }
};

} // namespace marvola::tui
