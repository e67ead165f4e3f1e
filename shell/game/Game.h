#pragma once
#include "ui/DialogServices.h"

#include <memory>

namespace marvola {

class MainWindow;
class Random;
struct GameState;

// The whole program on one front end: the title picture, then the main window
// until it is closed. A front end that reports on the game (the script
// driver's state) reads it here, not through the windows it shows.
class Game {
  public:
    Game(ui::DialogServices& services, Random& random);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Returns the process exit status.
    int run();
    // The game in play; null while the title picture is shown.
    const GameState* state() const;

  private:
    ui::DialogServices& services_;
    Random& random_;
    std::unique_ptr<MainWindow> mainWindow_;
};

inline int runGame(ui::DialogServices& services, Random& random) {
    return Game(services, random).run();
}

} // namespace marvola
