// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola {
class Random;
}

namespace marvola::tui {

// The whole game on the terminal: sets up ncurses, runs the game on the
// terminal's dialog services and gives the terminal back. Returns the exit
// status. When the game cannot go on (an ending signal, the input gone), an
// unsaved game is kept for the next start; after a signal the process then
// ends by that signal.
// startFile: a saved game to open once the main window is made, or empty.
int runTerminal(marvola::Random& random, const std::string& startFile = {});

} // namespace marvola::tui
