// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/Game.h"

#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "persist/SavedGame.h"
#include "shell/game/MainWindow.h"
#include "shell/platform/PictureWindow.h"
#include "ui/Translate.h"

#include <fmt/format.h>

#include <filesystem>

namespace marvola {

namespace {

std::string hangupQuestion(const GameState& held) {
    std::string year = held.yearLabel();
    while (!year.empty() && year.back() == ' ')
        year.pop_back();
    // A game kept before any name was given (a load that failed) has none to tell.
    if (held.playerName.empty())
        return fmt::format(N_("Ein nicht gespeichertes Spiel ({}) wurde gesichert. Soll es "
                              "fortgesetzt werden?"),
                           year);
    return fmt::format(N_("Ein nicht gespeichertes Spiel von {} ({}) wurde gesichert. Soll es "
                          "fortgesetzt werden?"),
                       held.playerName, year);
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
        offerHangupSaves();
    services_.runModal(*mainWindow_);
    return 0;
}

// Either way a file asked about goes among the autosaves, so that it is
// offered once and never lost; those after the one taken up wait for the
// next start.
void Game::offerHangupSaves() {
    for (const std::filesystem::path& path : persist::hangupSavesToOffer()) {
        GameState held;
        History heldHistory;
        const bool taken = persist::loadGame(held, path) == persist::LoadResult::Loaded &&
                           services_.question(hangupQuestion(held), "Marvola") == ui::kOk;
        if (taken) {
            // The chronicle only counts for the game that goes on; a damaged
            // one is told as a load tells it.
            if (persist::loadHistory(heldHistory, path, held) == persist::HistoryRead::Damaged)
                services_.notice(kHistoryDamagedNotice);
            mainWindow_->resume(held, heldHistory);
        }
        persist::moveToAutosaves(path);
        if (taken)
            return;
    }
}

persist::HangupKept Game::saveForHangup() const {
    if (!mainWindow_)
        return {};
    const GameState& game = mainWindow_->keptState();
    if (!game.gameDirty)
        return {};
    persist::HangupKept kept = persist::saveHangup(game, mainWindow_->history(), hangupWritten_);
    if (!kept.lost())
        hangupWritten_ = kept.file;
    return kept;
}

const GameState* Game::state() const {
    return mainWindow_ ? &mainWindow_->state() : nullptr;
}

const History* Game::history() const {
    return mainWindow_ ? &mainWindow_->history() : nullptr;
}

} // namespace marvola
