#include "shell/platform/EndSignalPipe.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

// The browser has no signals; its page ends the game as a page ends.
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace marvola {

namespace {

constexpr std::array kEndSignals{SIGHUP, SIGTERM, SIGQUIT, SIGINT};

volatile std::sig_atomic_t gPending = 0;
int gWake[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];
bool gCaught[kEndSignals.size()] = {};

// Only what is safe in a handler: a flag and a write.
void onEndSignal(int signal) {
    gPending = signal;
    wakeEndSignalPipe();
}

} // namespace

EndSignalPipe::EndSignalPipe() {
    if (pipe2(gWake, O_NONBLOCK | O_CLOEXEC) != 0) {
        gWake[0] = gWake[1] = -1;
        std::perror("marvola: no pipe for the signals");
        return;
    }
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        if (sigaction(kEndSignals[i], nullptr, &gBefore[i]) != 0 ||
            ((gBefore[i].sa_flags & SA_SIGINFO) == 0 && gBefore[i].sa_handler == SIG_IGN))
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        // Writes go on after a signal instead of failing half way (a screen,
        // a save); the pipe wakes the loop whatever the flag says.
        action.sa_flags = SA_RESTART;
        gCaught[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

EndSignalPipe::~EndSignalPipe() {
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        if (gCaught[i]) {
            sigaction(kEndSignals[i], &gBefore[i], nullptr);
            gCaught[i] = false;
        }
    for (int& fd : gWake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

bool EndSignalPipe::ok() const {
    return gWake[0] >= 0;
}

int pendingEndSignal() {
    return gPending;
}

void clearPendingEndSignal() {
    gPending = 0;
}

int endSignalDescriptor() {
    return gWake[0];
}

void drainEndSignalPipe() {
    char buf[64];
    while (gWake[0] >= 0 && read(gWake[0], buf, sizeof buf) > 0) {
    }
}

void wakeEndSignalPipe() {
    const int saved = errno;
    if (gWake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto n = write(gWake[1], &byte, 1);
    }
    errno = saved;
}

void endBySignal(int signal) {
    std::fflush(nullptr);
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // Only where the signal cannot end the process after all.
    std::_Exit(128 + signal);
}

} // namespace marvola
#endif
