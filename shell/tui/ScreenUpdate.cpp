// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ScreenUpdate.h"

#include <curses.h>

namespace marvola::tui {

void sendFrame(Cell cursor) {
    if (cursor.row < 0 || cursor.row >= LINES || cursor.col < 0 || cursor.col >= COLS) {
        setsyx(-1, -1);
        doupdate();
        return;
    }
    // The line is held back as the terminal shows it while everything else
    // goes, with no cursor move at the end of that, then sent alone.
    WINDOW* held = newpad(1, COLS);
    if (held == nullptr || copywin(newscr, held, cursor.row, 0, 0, 0, 0, COLS - 1, FALSE) == ERR ||
        copywin(curscr, newscr, cursor.row, 0, cursor.row, 0, cursor.row, COLS - 1, FALSE) == ERR) {
        if (held != nullptr)
            delwin(held);
        setsyx(cursor.row, cursor.col);
        doupdate();
        return;
    }
    setsyx(-1, -1);
    doupdate();
    copywin(held, newscr, 0, 0, cursor.row, 0, cursor.row, COLS - 1, FALSE);
    delwin(held);
    setsyx(cursor.row, cursor.col);
    doupdate();
}

} // namespace marvola::tui
