// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola {

// While it lives, the signals that would end the program from outside
// (SIGHUP, SIGTERM, SIGQUIT, SIGINT, and SIGUSR1, SIGUSR2 and SIGALRM, which
// the game has no use for) only leave a note: the handler sets a flag and
// writes a byte to a pipe that the front end's own loop watches, so that the
// game ends in the normal flow, where an unsaved game can still be kept.
// SIGPIPE is ignored: a reader gone from the other end of a pipe is a failed
// write, never the end of a game. A signal the program was started to ignore
// (nohup) stays ignored. A loop that does not take a signal within a few
// seconds (caught in a wait that never ends) is not waited for: the program
// then ends as the signal would have. One at a time.
class EndSignalPipe {
  public:
    EndSignalPipe();
    // Puts back what was there before.
    ~EndSignalPipe();
    EndSignalPipe(const EndSignalPipe&) = delete;
    EndSignalPipe& operator=(const EndSignalPipe&) = delete;

    // False when there is no pipe, or no descriptor to spare for the game's
    // own files beside it; no signal is caught then, and the game must not
    // start, since nothing would keep it.
    bool ok() const;
    // Why not, as the player's line ("marvola: ..."); empty when ok.
    std::string whyNot() const;

  private:
    int error_ = 0;
};

// The ending signal that came, 0 for none.
int pendingEndSignal();
// Forgets it, for a program that went on after all.
void clearPendingEndSignal();
// Readable once a signal came; -1 outside an EndSignalPipe.
int endSignalDescriptor();
// Takes the bytes out of the pipe, so that a wait on it waits again; the loop
// that does so has seen the signal, which is then no longer watched for.
void drainEndSignalPipe();
// Makes the pipe readable; safe in a signal handler, for a front end that
// wakes its loop on other signals too.
void wakeEndSignalPipe();
// Ends the process as the signal would have, with its usual status.
[[noreturn]] void endBySignal(int signal);

} // namespace marvola
