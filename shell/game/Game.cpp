#include "shell/game/Game.h"

#include "shell/game/MainWindow.h"
#include "shell/platform/PictureWindow.h"

namespace marvola {

Game::Game(ui::DialogServices& services, Random& random) : services_(services), random_(random) {}

Game::~Game() = default;

int Game::run() {
    showTitlePicture(services_);
    mainWindow_ = std::make_unique<MainWindow>(services_, random_);
    services_.runModal(*mainWindow_);
    return 0;
}

const GameState* Game::state() const {
    return mainWindow_ ? &mainWindow_->state() : nullptr;
}

} // namespace marvola
