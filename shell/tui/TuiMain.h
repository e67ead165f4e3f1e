#pragma once

namespace marvola {
class Random;
}

namespace marvola::tui {

// The whole game on the terminal: sets up ncurses, runs the game on the
// terminal's dialog services and gives the terminal back. Returns the exit status.
int runTerminal(marvola::Random& random);

} // namespace marvola::tui
