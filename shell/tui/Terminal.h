#pragma once
#include "shell/tui/EndSignals.h"

#include <string>

namespace marvola::tui {

// Takes the locale from the environment; where it names none (or only the
// plain C locale), C.UTF-8 if the system has it, so that umlauts show.
void chooseLocale();

// Why the game cannot be played on this terminal, empty when it can: TERM
// unset, unknown or naming a terminal that cannot place the cursor, or a
// standard output that is not a terminal. Touches nothing on the screen.
std::string whyNoTerminal();

// The ncurses screen for the length of a game: set up on construction, the
// terminal given back on destruction (the normal screen, echo, the cursor,
// mouse reporting off). The ending signals are caught for as long, from before
// ncurses sets up its own handlers, which would end the program at once, to
// after the terminal is given back.
class TerminalSession {
  public:
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // False when the terminal could not be set up (unknown TERM, no terminal).
    bool ok() const { return ok_; }

  private:
    EndSignals signals_;
    bool ok_ = false;
};

} // namespace marvola::tui
