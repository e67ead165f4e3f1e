// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/platform/EndSignalPipe.h"

#include <string>

namespace marvola::tui {

// While the terminal game runs, the signals that would end it from outside
// (the terminal hanging up, SIGTERM, Ctrl-Backslash, an interrupt sent with
// kill, SIGUSR1, SIGUSR2, SIGALRM) only leave a note: the handler sets a flag and wakes readInput
// through a pipe, and the game ends in the normal flow, where an unsaved game
// can still be kept. A signal the program was started to ignore (nohup) stays
// ignored (EndSignalPipe).
class EndSignals {
  public:
    EndSignals() = default;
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

    // False when the signals cannot be caught, and the game must not start;
    // whyNot says why, as the player's line.
    bool ok() const { return pipe_.ok(); }
    std::string whyNot() const { return pipe_.whyNot(); }

  private:
    EndSignalPipe pipe_;
};

// Whether the program was continued (after Ctrl-Z) since the last call.
bool takeContinued();
using marvola::endBySignal;
using marvola::pendingEndSignal;
// Readable once a signal came, a resize or a continue; -1 outside an EndSignals.
inline int wakeDescriptor() {
    return endSignalDescriptor();
}
// Takes the wake-up bytes out of the pipe, so that poll waits again.
inline void drainWake() {
    drainEndSignalPipe();
}

} // namespace marvola::tui
