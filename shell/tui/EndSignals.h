#pragma once

namespace marvola::tui {

// While the terminal game runs, the signals that would end it from outside
// (the terminal hanging up, SIGTERM, Ctrl-Backslash, an interrupt sent with
// kill) only leave a note: the handler sets a flag and wakes readInput
// through a pipe, and the game ends in the normal flow, where an unsaved game
// can still be kept. A signal the program was started to ignore (nohup) stays
// ignored.
class EndSignals {
  public:
    EndSignals();
    // Puts back what was there before.
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // readInput waits in poll, which ncurses' own resize handler cannot wake:
    // while the screen is up (after newterm, until endwin) that handler is
    // chained to one that can, and SIGCONT too, which readInput answers as a
    // resize.
    void wakeOnResize();
    void stopWakingOnResize();
};

// Whether the program was continued (after Ctrl-Z) since the last call.
bool takeContinued();
// The ending signal that came, 0 for none.
int pendingEndSignal();
// Readable once a signal came; -1 outside an EndSignals.
int wakeDescriptor();
// Takes the wake-up bytes out of the pipe, so that poll waits again.
void drainWake();
// Ends the process as the signal would have, with its usual status.
[[noreturn]] void endBySignal(int signal);

} // namespace marvola::tui
