#pragma once

namespace marvola {

// While it lives, the signals that would end the program from outside
// (SIGHUP, SIGTERM, SIGQUIT, SIGINT) only leave a note: the handler sets a
// flag and writes a byte to a pipe that the front end's own loop watches, so
// that the game ends in the normal flow, where an unsaved game can still be
// kept. A signal the program was started to ignore (nohup) stays ignored;
// without a pipe nothing would notice a caught signal, so then none is caught.
// One at a time.
class EndSignalPipe {
  public:
    EndSignalPipe();
    // Puts back what was there before.
    ~EndSignalPipe();
    EndSignalPipe(const EndSignalPipe&) = delete;
    EndSignalPipe& operator=(const EndSignalPipe&) = delete;

    bool ok() const;
};

// The ending signal that came, 0 for none.
int pendingEndSignal();
// Forgets it, for a program that went on after all.
void clearPendingEndSignal();
// Readable once a signal came; -1 outside an EndSignalPipe.
int endSignalDescriptor();
// Takes the bytes out of the pipe, so that a wait on it waits again.
void drainEndSignalPipe();
// Makes the pipe readable; safe in a signal handler, for a front end that
// wakes its loop on other signals too.
void wakeEndSignalPipe();
// Ends the process as the signal would have, with its usual status.
[[noreturn]] void endBySignal(int signal);

} // namespace marvola
