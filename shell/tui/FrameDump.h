// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace marvola::tui {

// The start-up benchmark compares the game with a bare ncurses program that
// draws the same first frame. In a benchmark build, with
// MARVOLA_BENCH_FRAME_FILE naming a file, the first frame's cells are written
// there once, as the screen holds them (bench/BareNcurses.cpp reads them):
// a line "ROWS COLS", then one line a cell, row by row,
// "PAIR FG BG ATTRIBUTES TEXT" (the text in UTF-8, maybe a blank). Every
// other build does nothing.
void dumpFirstFrame();

} // namespace marvola::tui
