#include "shell/tui/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace marvola::tui {

namespace {

constexpr std::array kEndSignals{SIGHUP, SIGTERM, SIGQUIT, SIGINT};

volatile std::sig_atomic_t gPending = 0;
int gWake[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];
bool gCaught[kEndSignals.size()] = {};
struct sigaction gResizeBefore;
bool gResizeChained = false;
struct sigaction gContinueBefore;
bool gContinueChained = false;
volatile std::sig_atomic_t gContinued = 0;

// Only what is safe in a handler: a flag and a write.
void wake() {
    const int saved = errno;
    if (gWake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto n = write(gWake[1], &byte, 1);
    }
    errno = saved;
}

void onEndSignal(int signal) {
    gPending = signal;
    wake();
}

void callBefore(const struct sigaction& before, int signal, siginfo_t* info, void* context) {
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        if (before.sa_sigaction != nullptr)
            before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    }
}

void onResize(int signal, siginfo_t* info, void* context) {
    callBefore(gResizeBefore, signal, info, context);
    wake();
}

// Back from Ctrl-Z: the screen may have changed size meanwhile, and its
// SIGWINCH went to the shell that had the terminal then.
void onContinue(int signal, siginfo_t* info, void* context) {
    callBefore(gContinueBefore, signal, info, context);
    gContinued = 1;
    wake();
}

bool chain(int signal, struct sigaction& before, void (*handler)(int, siginfo_t*, void*)) {
    if (sigaction(signal, nullptr, &before) != 0)
        return false;
    struct sigaction action = before;
    action.sa_sigaction = handler;
    action.sa_flags = (before.sa_flags | SA_SIGINFO | SA_RESTART) & ~SA_RESETHAND;
    return sigaction(signal, &action, nullptr) == 0;
}

} // namespace

EndSignals::EndSignals() {
    if (pipe2(gWake, O_NONBLOCK | O_CLOEXEC) != 0)
        gWake[0] = gWake[1] = -1;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        if (sigaction(kEndSignals[i], nullptr, &gBefore[i]) != 0 ||
            ((gBefore[i].sa_flags & SA_SIGINFO) == 0 && gBefore[i].sa_handler == SIG_IGN))
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        // Writes to the terminal go on after a signal instead of failing half
        // way through a screen; poll is woken whatever the flag says.
        action.sa_flags = SA_RESTART;
        gCaught[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals() {
    stopWakingOnResize();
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

void EndSignals::wakeOnResize() {
    if (!gResizeChained)
        gResizeChained = chain(SIGWINCH, gResizeBefore, onResize);
    if (!gContinueChained)
        gContinueChained = chain(SIGCONT, gContinueBefore, onContinue);
}

void EndSignals::stopWakingOnResize() {
    if (gResizeChained)
        sigaction(SIGWINCH, &gResizeBefore, nullptr);
    if (gContinueChained)
        sigaction(SIGCONT, &gContinueBefore, nullptr);
    gResizeChained = false;
    gContinueChained = false;
}

bool takeContinued() {
    if (gContinued == 0)
        return false;
    gContinued = 0;
    return true;
}

int pendingEndSignal() {
    return gPending;
}

int wakeDescriptor() {
    return gWake[0];
}

void drainWake() {
    char buf[64];
    while (gWake[0] >= 0 && read(gWake[0], buf, sizeof buf) > 0) {
    }
}

void endBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // Only where the signal cannot end the process after all.
    std::_Exit(128 + signal);
}

} // namespace marvola::tui
