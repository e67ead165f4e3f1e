// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/ColorMatch.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/Layout.h"
#include "shell/tui/Widget.h"
#include "ui/DialogWindow.h"

#include <curses.h>

#include <map>

namespace marvola::tui {

class MenuBar;

// What the renderer needs beyond the dialog's own state.
struct DrawState {
    int focus = -1;                                   // control index
    std::map<std::size_t, EditLine>* edits = nullptr; // by control index
    const std::map<std::size_t, Widget*>* widgets = nullptr;
    const MenuBar* menu = nullptr;
    PairCache* pairs = nullptr; // for the icons' pictures; none: their letters
};

// Draws any dialog into its window: frame and caption, menu bar, controls at
// their cells. Returns the window cell where the terminal cursor shows the
// focused control (the caret of a field, a button's first letter, a radio's
// mark, a widget's current row), {-1, -1} when no control has the focus.
Cell drawDialog(WINDOW* win, const ui::DialogWindow& dialog, const DialogGeometry& g,
                const DrawState& state);

// The window cell of the caption's first letter; without a caption, the
// first cell inside the frame.
Cell captionCell(const ui::DialogTemplate& t, int cols);

// The window cell of a control's rectangle.
ui::CellRect controlCells(const ui::ControlTemplate& c, const DialogGeometry& g);

} // namespace marvola::tui
