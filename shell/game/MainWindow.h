// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/ActionContext.h"
#include "sim/GameState.h"
#include "sim/History.h"
#include "sim/Random.h"
#include "ui/DialogServices.h"
#include "ui/Translate.h"

#include <optional>
#include <string>
#include <string_view>

namespace marvola {

// The main window: owns the one game state for the whole run and its
// chronicle, shows the estate and carries the menu and the buttons that start
// every action.
class MainWindow final : public ui::Dialog {
  public:
    MainWindow(ui::DialogServices& services, Random& random);

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    // One record per year end since the game began or was loaded; saved,
    // autosaved and loaded with the game.
    const History& history() const { return history_; }
    // The game as it may be kept when the program has to end at once: during
    // a year end, the game as the year end found it, since a year half turned
    // is no game the rules know.
    const GameState& keptState() const { return turnStart_ ? *turnStart_ : state_; }

    void setUp(ui::DialogView& view) override;
    void closeRequested(ui::DialogView& view) override;

    // Shows the estate and marks the game as changed.
    void refreshMainWindow();
    // Goes on with a game that was kept for the player, unsaved, and its
    // chronicle; before the window is open it is shown as soon as it opens.
    void resume(const GameState& game, const History& history);
    // Loads a saved game, or tells why it cannot, and shows the estate.
    void loadFrom(const std::string& path);

  private:
    void newGame();
    void loadGame();
    void saveGame();
    void endProgram(ui::DialogView& view);
    // Asks the question while the game is unsaved; false for Abbrechen.
    bool mayDropGame(std::string_view question);
    void endOfYear();
    void focusOnTrade();
    void autosave();
    void showInfo(std::string_view templateName, int okId);
    void showHistory();
    // Runs one of the action launchers on the game.
    void act(void (*launcher)(ActionContext&));

    ui::DialogServices& services_;
    Random& random_;
    GameState state_;
    History history_;
    std::optional<GameState> turnStart_; // set while a year end runs
    std::string nameBuffer_;             // kept between two new games of one run
    std::string lastFile_;               // the file the game was last loaded from or saved to
    ui::DialogView* view_ = nullptr;
    bool autosaveFailureTold_ = false;
};

// The caption of the name entry, which comes back until a name is given.
inline constexpr std::string_view kNameEntryCaption = N_("Marvola - Namenseingabe");

// Told, without stopping play, when a saved game's chronicle cannot be read.
inline constexpr std::string_view kHistoryDamagedNotice =
    N_("Die Chronik dieses Spielstands ist beschädigt; sie beginnt neu mit diesem Jahr.");

// The text of control 600: title and name, cut as the window has room for.
std::string titleAndName(const GameState& state);

} // namespace marvola
