// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/EndSignals.h"

#include <string>

namespace marvola::tui {

// Takes the locale from the environment; where it names none (or only the
// plain C locale), C.UTF-8 if the system has it, so that umlauts show.
void chooseLocale();

// Why the game cannot be played on this terminal, empty when it can, in the
// player's words: TERM unset, unknown or naming a terminal that cannot place
// the cursor, or a standard output or input that is closed or no terminal (a
// game whose keys come from a file or a pipe could not be kept once they
// end). Touches nothing on the screen.
std::string whyNoTerminal();
// The part of it that must be asked before the program opens a file, which
// would take the place of a closed standard output or input.
std::string whyStreamClosed();

// Whether the terminal cursor shows: as the terminal shows it, unless
// MARVOLA_CURSOR=0 asks to hide it. Either way it stands on the focused
// control, where screen readers that follow it read.
bool cursorShown();

// The ncurses screen for the length of a game: set up on construction, the
// terminal given back on destruction (the normal screen, echo, the cursor,
// mouse reporting off). The ending signals must be caught for longer than it
// lives, from before ncurses sets up its own handlers, which would end the
// program at once, to after the terminal is given back.
class TerminalSession {
  public:
    explicit TerminalSession(EndSignals& signals);
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // False when the terminal could not be set up (unknown TERM, no terminal).
    bool ok() const { return ok_; }

  private:
    EndSignals& signals_;
    bool ok_ = false;
};

} // namespace marvola::tui
