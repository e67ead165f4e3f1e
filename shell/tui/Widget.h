#pragma once
#include "shell/tui/Keys.h"
#include "ui/DialogWindow.h"
#include "ui/TextLayout.h"

#include <curses.h>

namespace marvola::tui {

// A control that a service window draws and drives itself (the file list), in
// the place of a frame of its template.
class Widget {
  public:
    virtual ~Widget() = default;
    // area is in window cells, inside the frame.
    virtual void draw(WINDOW* win, const ui::CellRect& area, bool focused) = 0;
    // True when the widget took the key.
    virtual bool key(const Input& in, ui::DialogWindow& dialog) = 0;
    // A click at a row of the area.
    virtual void click(int row, ui::DialogWindow& dialog) = 0;
};

} // namespace marvola::tui
