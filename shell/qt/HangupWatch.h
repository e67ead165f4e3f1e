// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <memory>
#include <string>

class QSessionManager;
class QSocketNotifier;

namespace marvola {
class EndSignalPipe;
class Game;
} // namespace marvola
namespace marvola::ui {
class DialogServices;
}

namespace marvola::qt {

// While the desktop game runs, whatever ends it from outside first keeps an
// unsaved game as the hang-up save: SIGHUP, SIGTERM, SIGQUIT and SIGINT (the
// desktop has no Ctrl-C of its own, so an interrupt is someone's kill), SIGUSR1,
// SIGUSR2 and SIGALRM, the session manager saving or ending the session, Qt
// calling exit() when the display connection breaks, and another program (an
// X client, the window manager) destroying one of the game's windows, which
// leaves the game without a way to go on. A signal handler only notes the signal and writes
// a byte to a pipe; the save runs in the normal flow, from whatever dialog loop
// is running, and the process then ends as the signal would have. A game that
// cannot be kept is not dropped: the program stays and tells the player.
// A signal the program was started to ignore (nohup) stays ignored.
class HangupWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    // One at a time; the application must exist.
    HangupWatch(const Game& game, ui::DialogServices& services);
    // Puts back the signal dispositions that were there before.
    ~HangupWatch() override;
    HangupWatch(const HangupWatch&) = delete;
    HangupWatch& operator=(const HangupWatch&) = delete;

    // The game ended as the player chose. A hang-up save written for a session
    // that then went on is no longer the game to offer next time.
    void gameEnded();

    // False when the signals cannot be caught: the game must not start, since
    // nothing would keep it. whyNot says why, as the player's line.
    bool ok() const;
    std::string whyNot() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    // Keeps the game if it is unsaved; true when nothing is lost.
    bool keepGame();
    static void keepAtExit();
    void signalArrived();
    void sessionSaving(QSessionManager& manager);
    void tellNotKept();
    void retireKept();
    void windowDestroyed();

    const Game& game_;
    ui::DialogServices& services_;
    std::unique_ptr<EndSignalPipe> pipe_;
    QSocketNotifier* notifier_ = nullptr;
    // This run wrote the hang-up save and is still alive.
    bool wroteKept_ = false;
    // The box telling of a failed keep is open.
    bool telling_ = false;
};

} // namespace marvola::qt
