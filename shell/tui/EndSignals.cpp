// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/EndSignals.h"

#include <csignal>

namespace marvola::tui {

namespace {

// Puts handlers for SIGWINCH and SIGCONT in front of those already installed; each calls the
// earlier one, then wakes the reader through the end signal pipe. The saved actions and flags
// belong to the whole process, not to one EndSignals object. The chained flags make a repeated
// start or stop do nothing, so a handler here is never saved as its own predecessor.
struct sigaction gResizeBefore;
bool gResizeChained = false;
struct sigaction gContinueBefore;
bool gContinueChained = false;
volatile std::sig_atomic_t gContinued = 0;

void callBefore(const struct sigaction& before, int signal, siginfo_t* info, void* context) {
    // The flag tells which of the two handler members is in use. SIG_DFL and SIG_IGN are markers,
    // not functions to call.
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        if (before.sa_sigaction != nullptr)
            before.sa_sigaction(signal, info, context);
    } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
        before.sa_handler(signal);
    }
}

void onResize(int signal, siginfo_t* info, void* context) {
    callBefore(gResizeBefore, signal, info, context);
    wakeEndSignalPipe();
}

// Back from Ctrl-Z: the screen may have changed size meanwhile, and its
// SIGWINCH went to the shell that had the terminal then.
void onContinue(int signal, siginfo_t* info, void* context) {
    callBefore(gContinueBefore, signal, info, context);
    // Set before the wake-up, so that the woken reader finds it.
    gContinued = 1;
    wakeEndSignalPipe();
}

bool chain(int signal, struct sigaction& before, void (*handler)(int, siginfo_t*, void*)) {
    if (sigaction(signal, nullptr, &before) != 0)
        return false;
    struct sigaction action = before;
    action.sa_sigaction = handler;
    // SA_RESETHAND has to go, or the handler would work for one signal only. The mask is kept from
    // the earlier action.
    action.sa_flags = (before.sa_flags | SA_SIGINFO | SA_RESTART) & ~SA_RESETHAND;
    return sigaction(signal, &action, nullptr) == 0;
}

} // namespace

EndSignals::~EndSignals() {
    stopWakingOnResize();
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

} // namespace marvola::tui
