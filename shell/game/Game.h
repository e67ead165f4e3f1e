#pragma once
#include "ui/DialogServices.h"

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
    // writes an unsaved game to the hang-up save. True when nothing is lost.
    bool saveForHangup() const;

  private:
    // At start: the game a hang-up saved, continued or put among the autosaves.
    void offerHangupSave();

    ui::DialogServices& services_;
    Random& random_;
    HangupSave hangup_;
    std::string startFile_;
    std::unique_ptr<MainWindow> mainWindow_;
};

inline int runGame(ui::DialogServices& services, Random& random) {
    return Game(services, random).run();
}

} // namespace marvola
