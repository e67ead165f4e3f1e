#include "shell/game/Game.h"

#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "persist/SavedGame.h"
#include "shell/game/MainWindow.h"
#include "shell/platform/PictureWindow.h"

#include <filesystem>
#include <system_error>

namespace marvola {

namespace {

std::string hangupQuestion(const GameState& held) {
    std::string year = held.yearLabel();
    while (!year.empty() && year.back() == ' ')
        year.pop_back();
    // A game kept before any name was given (a load that failed) has none to tell.
    const std::string whose = held.playerName.empty() ? "" : " von " + held.playerName;
    return "Ein nicht gespeichertes Spiel" + whose + " (" + year +
           ") wurde gesichert. Soll es fortgesetzt werden?";
}

} // namespace

Game::Game(ui::DialogServices& services, Random& random, HangupSave hangup)
    : services_(services), random_(random), hangup_(hangup) {}

Game::~Game() = default;

int Game::run() {
    showTitlePicture(services_);
    mainWindow_ = std::make_unique<MainWindow>(services_, random_);
    if (!startFile_.empty())
        mainWindow_->loadFrom(startFile_);
    else if (hangup_ == HangupSave::On)
        offerHangupSave();
    services_.runModal(*mainWindow_);
    return 0;
}

// Either way the file goes among the autosaves, so that it is offered once
// and never lost.
void Game::offerHangupSave() {
    const std::filesystem::path path = persist::hangupSavePath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec))
        return;
    GameState held;
    History heldHistory;
    if (persist::loadGame(held, path) == persist::LoadResult::Loaded &&
        services_.question(hangupQuestion(held), "Marvola") == ui::kOk) {
        // The chronicle only counts for the game that goes on; a damaged one
        // is told as a load tells it.
        if (persist::loadHistory(heldHistory, path, held) == persist::HistoryRead::Damaged)
            services_.notice(kHistoryDamagedNotice);
        mainWindow_->resume(held, heldHistory);
    }
    persist::moveToAutosaves(path);
}

bool Game::saveForHangup() const {
    if (!mainWindow_)
        return true;
    const GameState& game = mainWindow_->keptState();
    if (!game.gameDirty)
        return true;
    return persist::saveHangup(game, mainWindow_->history()) == persist::SaveResult::Saved;
}

const GameState* Game::state() const {
    return mainWindow_ ? &mainWindow_->state() : nullptr;
}

const History* Game::history() const {
    return mainWindow_ ? &mainWindow_->history() : nullptr;
}

} // namespace marvola
