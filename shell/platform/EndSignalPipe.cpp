// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/EndSignalPipe.h"

#include "ui/Translate.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

// The browser has no signals; its page ends the game as a page ends.
#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace marvola {

namespace {

constexpr std::array kEndSignals{SIGHUP, SIGTERM, SIGQUIT, SIGINT, SIGUSR1, SIGUSR2, SIGALRM};
// Beside the pipe: the terminal's description, a save with its chronicle and
// their temporary files, the folder of the autosaves.
constexpr int kSpareDescriptors = 8;
// How long a loop may take to see a signal.
constexpr unsigned kAnswerSeconds = 5;

volatile std::sig_atomic_t gPending = 0;
// A signal came that no loop has seen yet.
volatile std::sig_atomic_t gUnseen = 0;
int gWake[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];
bool gCaught[kEndSignals.size()] = {};
struct sigaction gPipeBefore;
bool gPipeIgnored = false;

// The watchdog's line, in the game's language, made before any handler can
// need it: a handler may only write what is ready.
std::array<char, 512> gNoAnswer{};
std::size_t gNoAnswerLength = 0;

void prepareNoAnswer() {
    const std::string line = ui::tr(
        N_("marvola: Das Spiel antwortet nicht auf das Signal und endet ohne zu sichern.\n"));
    gNoAnswerLength = std::min(line.size(), gNoAnswer.size());
    line.copy(gNoAnswer.data(), gNoAnswerLength);
}

void endNow(int signal) {
    [[maybe_unused]] const auto n = write(STDERR_FILENO, gNoAnswer.data(), gNoAnswerLength);
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

// Only what is safe in a handler: flags, a write, the alarm. The alarm
// that rings while a signal is still unseen is the watchdog's.
void onEndSignal(int signal) {
    if (gUnseen != 0 && gPending != 0) {
        if (signal == SIGALRM)
            endNow(gPending);
        wakeEndSignalPipe();
        return;
    }
    gPending = signal;
    gUnseen = 1;
    alarm(kAnswerSeconds);
    wakeEndSignalPipe();
}

bool descriptorsToSpare() {
    int spare[kSpareDescriptors];
    int made = 0;
    while (made < kSpareDescriptors && (spare[made] = fcntl(gWake[0], F_DUPFD_CLOEXEC, 0)) >= 0)
        ++made;
    const int error = errno;
    for (int i = 0; i < made; ++i)
        close(spare[i]);
    errno = error;
    return made == kSpareDescriptors;
}

} // namespace

EndSignalPipe::EndSignalPipe() {
    prepareNoAnswer();
    if (pipe2(gWake, O_NONBLOCK | O_CLOEXEC) != 0 || !descriptorsToSpare()) {
        error_ = errno != 0 ? errno : EMFILE;
        for (int& fd : gWake) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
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
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    gPipeIgnored = sigaction(SIGPIPE, &ignore, &gPipeBefore) == 0;
}

EndSignalPipe::~EndSignalPipe() {
    alarm(0);
    gUnseen = 0;
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        if (gCaught[i]) {
            sigaction(kEndSignals[i], &gBefore[i], nullptr);
            gCaught[i] = false;
        }
    if (gPipeIgnored)
        sigaction(SIGPIPE, &gPipeBefore, nullptr);
    gPipeIgnored = false;
    for (int& fd : gWake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

bool EndSignalPipe::ok() const {
    return error_ == 0;
}

std::string EndSignalPipe::whyNot() const {
    if (error_ == 0)
        return {};
    const auto with = [](std::string_view format, const std::string& figure) {
        return ui::fillPlaceholders(ui::tr(format), &figure, 1);
    };
    if (error_ == EMFILE) {
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) == 0)
            return with(N_("marvola: Zu wenige offene Dateien erlaubt (ulimit -n {}): das Spiel "
                           "könnte sich bei einem Signal nicht sichern und beginnt nicht."),
                        std::to_string(limit.rlim_cur));
        return ui::tr(N_("marvola: Zu wenige offene Dateien erlaubt (ulimit -n): das Spiel könnte "
                         "sich bei einem Signal nicht sichern und beginnt nicht."));
    }
    if (error_ == ENFILE)
        return ui::tr(N_("marvola: Das System hat zu viele Dateien offen: das Spiel könnte sich "
                         "bei einem Signal nicht sichern und beginnt nicht."));
    return with(N_("marvola: Keine Pipe für die Signale (Fehler {}): das Spiel könnte sich bei "
                   "einem Signal nicht sichern und beginnt nicht."),
                std::to_string(error_));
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
    if (gUnseen != 0) {
        gUnseen = 0;
        alarm(0);
    }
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
