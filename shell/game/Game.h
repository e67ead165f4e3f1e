// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "persist/HangupSave.h"
#include "ui/DialogServices.h"

#include <filesystem>
#include <memory>
#include <string>

namespace marvola {

class History;
class MainWindow;
class Random;
struct GameState;

// The whole program on one front end: the title picture, then the main window
// until it is closed. A front end that reports on the game (the script
// driver's state) reads it here, not through the windows it shows.
class Game {
  public:
    // The terminal and the desktop keep a game they had to drop (a hang-up, a
    // signal, the session ending) and offer it at the next start; the script
    // driver does neither, so that every run starts alike.
    enum class HangupSave { Off, On };

    Game(ui::DialogServices& services, Random& random, HangupSave hangup = HangupSave::Off);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // A saved game named on the command line, loaded once the main window is
    // made; one that cannot be loaded gives the usual message and a new game.
    void openAtStart(std::string path) { startFile_ = std::move(path); }
    // Returns the process exit status.
    int run();
    // The game in play; null while the title picture is shown.
    const GameState* state() const;
    // Its chronicle, one record per year end; null while the title picture is shown.
    const History* history() const;
    // Called in the normal flow once the program knows it must end at once:
    // writes an unsaved game to a hang-up save of its own (a second call
    // replaces what the first wrote) and tells where it went; lost() when
    // the game could not be kept, HangupKeptIn::Nothing when there was none
    // to keep. persist::hangupSentence(...) is what to tell the player.
    persist::HangupKept saveForHangup() const;
    // The file the last saveForHangup wrote; empty before one did.
    const std::filesystem::path& hangupSaveWritten() const { return hangupWritten_; }

  private:
    // At start: the games hang-ups kept, newest first, one question each;
    // each one asked about goes among the autosaves, and the first the
    // player takes up ends the questions.
    void offerHangupSaves();

    ui::DialogServices& services_;
    Random& random_;
    HangupSave hangup_;
    std::string startFile_;
    std::unique_ptr<MainWindow> mainWindow_;
    mutable std::filesystem::path hangupWritten_;
};

inline int runGame(ui::DialogServices& services, Random& random) {
    return Game(services, random).run();
}

} // namespace marvola
