#pragma once

namespace marvola::tui {

// Takes the locale from the environment; where it names none (or only the
// plain C locale), C.UTF-8 if the system has it, so that umlauts show.
void chooseLocale();

// The ncurses screen for the length of a game: set up on construction, the
// terminal given back on destruction.
class TerminalSession {
  public:
    TerminalSession();
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // False when the terminal could not be set up (unknown TERM, no terminal).
    bool ok() const { return ok_; }

  private:
    bool ok_ = false;
};

} // namespace marvola::tui
