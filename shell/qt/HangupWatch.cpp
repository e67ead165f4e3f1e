#include "shell/qt/HangupWatch.h"

#include "persist/Autosave.h"
#include "shell/game/Game.h"
#include "sim/GameState.h"
#include "ui/DialogServices.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace marvola::qt {

namespace {

constexpr std::array kEndSignals{SIGHUP, SIGTERM, SIGQUIT, SIGINT};

constexpr std::string_view kNotKept =
    "Marvola soll beendet werden, aber das Spiel konnte nicht gesichert werden. "
    "Marvola läuft weiter, damit Sie es speichern können.";

volatile std::sig_atomic_t gPending = 0;
int gWake[2] = {-1, -1};
struct sigaction gBefore[kEndSignals.size()];
bool gCaught[kEndSignals.size()] = {};
HangupWatch* gWatch = nullptr;

// Only what is safe in a handler: a flag and a write.
void onEndSignal(int signal) {
    const int saved = errno;
    gPending = signal;
    if (gWake[1] >= 0) {
        const char byte = 0;
        [[maybe_unused]] const auto n = write(gWake[1], &byte, 1);
    }
    errno = saved;
}

void drainWake() {
    char buf[64];
    while (gWake[0] >= 0 && read(gWake[0], buf, sizeof buf) > 0) {
    }
}

[[noreturn]] void endBySignal(int signal) {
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

} // namespace

HangupWatch::HangupWatch(const Game& game, ui::DialogServices& services)
    : game_(game), services_(services) {
    Q_ASSERT(gWatch == nullptr);
    gWatch = this;
    // Qt calls exit() when the connection to the display breaks (the X server
    // or the compositor gone at the end of a session without a manager); the
    // stack, and with it the game, is still there while exit() runs.
    [[maybe_unused]] static const bool atExit = std::atexit(keepAtExit) == 0;

    QCoreApplication::instance()->installEventFilter(this);
#ifndef QT_NO_SESSIONMANAGER
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &HangupWatch::sessionSaving);
#endif

    // Without the pipe nothing would notice a caught signal: the signals then
    // keep their dispositions, which at least end the program.
    if (pipe2(gWake, O_NONBLOCK | O_CLOEXEC) != 0) {
        gWake[0] = gWake[1] = -1;
        std::perror("marvola: no pipe for the signals");
        return;
    }
    notifier_ = new QSocketNotifier(gWake[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HangupWatch::signalArrived);
    for (std::size_t i = 0; i < kEndSignals.size(); ++i) {
        if (sigaction(kEndSignals[i], nullptr, &gBefore[i]) != 0 ||
            ((gBefore[i].sa_flags & SA_SIGINFO) == 0 && gBefore[i].sa_handler == SIG_IGN))
            continue;
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        gCaught[i] = sigaction(kEndSignals[i], &action, nullptr) == 0;
    }
}

HangupWatch::~HangupWatch() {
    for (std::size_t i = 0; i < kEndSignals.size(); ++i)
        if (gCaught[i]) {
            sigaction(kEndSignals[i], &gBefore[i], nullptr);
            gCaught[i] = false;
        }
    delete notifier_;
    for (int& fd : gWake) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
    gPending = 0;
    gWatch = nullptr;
}

void HangupWatch::gameEnded() {
    retireKept();
}

bool HangupWatch::keepGame() {
    const GameState* state = game_.state();
    // Saved since a session checkpoint kept it: the older copy must not be
    // offered in place of the player's own save.
    if (state != nullptr && !state->gameDirty) {
        retireKept();
        return true;
    }
    if (!game_.saveForHangup())
        return false;
    wroteKept_ = wroteKept_ || state != nullptr;
    return true;
}

void HangupWatch::keepAtExit() {
    if (gWatch != nullptr)
        gWatch->keepGame();
}

void HangupWatch::retireKept() {
    if (!wroteKept_)
        return;
    persist::moveToAutosaves(persist::hangupSavePath());
    wroteKept_ = false;
}

void HangupWatch::signalArrived() {
    drainWake();
    const int signal = gPending;
    if (signal == 0 || telling_)
        return;
    gPending = 0;
    if (keepGame())
        endBySignal(signal);
    tellNotKept();
    // A signal sent again while the player read the box is answered by it.
    drainWake();
    gPending = 0;
}

// The session manager ends a session with a Quit event to the application. It
// comes from inside the manager's protocol, so a box, if one is needed, waits
// for the event loop.
bool HangupWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance())
        return QObject::eventFilter(watched, event);
    if (keepGame()) {
        // Only dialog loops run, and none of them may be left half way: the
        // game is kept, so the program ends here.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    QTimer::singleShot(0, this, &HangupWatch::tellNotKept);
    return true;
}

#ifndef QT_NO_SESSIONMANAGER
// The session may go on after this (a checkpoint, a logout called off), and so
// does the game; should the session end, the game is kept already.
void HangupWatch::sessionSaving(QSessionManager& manager) {
    if (keepGame())
        return;
    manager.cancel();
    if (manager.allowsInteraction()) {
        tellNotKept();
        manager.release();
    }
}
#endif

void HangupWatch::tellNotKept() {
    if (telling_)
        return;
    telling_ = true;
    services_.error(kNotKept, "Marvola");
    telling_ = false;
}

} // namespace marvola::qt
