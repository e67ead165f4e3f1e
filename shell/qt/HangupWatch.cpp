// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/HangupWatch.h"

#include "persist/Autosave.h"
#include "shell/game/Game.h"
#include "shell/platform/EndSignalPipe.h"
#include "sim/GameState.h"
#include "ui/DialogServices.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace marvola::qt {

namespace {

constexpr std::string_view kNotKept =
    N_("Marvola soll beendet werden, aber das Spiel konnte nicht gesichert werden. "
       "Marvola läuft weiter, damit Sie es speichern können.");

constexpr std::string_view kWindowDestroyed =
    N_("marvola: Ein anderes Programm hat ein Fenster des Spiels zerstört; das Spiel endet.\n");

HangupWatch* gWatch = nullptr;

// The X protocol's DestroyNotify, as the xcb platform hands it on; a top-level
// window is watched for its own structure, so the event names the window.
constexpr std::uint8_t kDestroyNotify = 17;
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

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

    QCoreApplication::instance()->installNativeEventFilter(this);

    // Without the pipe the signals keep their dispositions; the caller does
    // not start the game then.
    pipe_ = std::make_unique<EndSignalPipe>();
    if (!pipe_->ok())
        return;
    notifier_ = new QSocketNotifier(endSignalDescriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HangupWatch::signalArrived);
}

HangupWatch::~HangupWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    delete notifier_;
    pipe_.reset();
    clearPendingEndSignal();
    gWatch = nullptr;
}

void HangupWatch::gameEnded() {
    retireKept();
}

bool HangupWatch::ok() const {
    return pipe_->ok();
}

std::string HangupWatch::whyNot() const {
    return pipe_->whyNot();
}

// The game's own windows go away through Qt, which forgets a window's id
// before it destroys it: a window still known by its id was destroyed by
// someone else.
bool HangupWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || message == nullptr)
        return false;
    const auto* event = static_cast<const DestroyNotify*>(message);
    if ((event->responseType & 0x7f) != kDestroyNotify)
        return false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->internalWinId() != 0 && w->internalWinId() == event->window) {
            QTimer::singleShot(0, this, &HangupWatch::windowDestroyed);
            break;
        }
    return false;
}

void HangupWatch::windowDestroyed() {
    if (keepGame()) {
        std::fputs(ui::tr(kWindowDestroyed).c_str(), stderr);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    tellNotKept();
}

bool HangupWatch::keepGame() {
    const GameState* state = game_.state();
    // Saved since a session checkpoint kept it: the older copy must not be
    // offered in place of the player's own save.
    if (state != nullptr && !state->gameDirty) {
        retireKept();
        return true;
    }
    const persist::HangupKept kept = game_.saveForHangup();
    if (kept.lost())
        return false;
    if (const std::string told = persist::hangupSentence(kept); !told.empty())
        std::fprintf(stderr, "%s\n", ui::shown(told).c_str());
    wroteKept_ = wroteKept_ || kept.where != persist::HangupKeptIn::Nothing;
    return true;
}

void HangupWatch::keepAtExit() {
    if (gWatch != nullptr)
        gWatch->keepGame();
}

void HangupWatch::retireKept() {
    if (!wroteKept_)
        return;
    persist::moveToAutosaves(game_.hangupSaveWritten());
    wroteKept_ = false;
}

void HangupWatch::signalArrived() {
    drainEndSignalPipe();
    const int signal = pendingEndSignal();
    if (signal == 0 || telling_)
        return;
    clearPendingEndSignal();
    if (keepGame())
        endBySignal(signal);
    tellNotKept();
    // A signal sent again while the player read the box is answered by it.
    drainEndSignalPipe();
    clearPendingEndSignal();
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
