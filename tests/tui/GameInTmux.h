// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "TmuxSession.h"
#include "tests/HangupFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace marvola::tui::testing {

inline const std::string kMainTitle = "Neues Spiel starten oder Spielstand laden !";
inline const std::string kUpperHalf = "▀";

bool haveTmux();
// A single-quoted word for the shell.
std::string shellWord(const std::string& s);

// The game in tmux, run in a folder of the test's own, with a state folder of
// its own: what one game keeps (a hang-up save, autosaves) never reaches
// another test, nor the home of whoever runs them.
class GameInTmux : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // marvola --tui with the test's state folder, as a command for the shell.
    std::string gameCommand() const;
    std::filesystem::path hangupSave() const { return test_support::keptHangupSave(stateHome()); }
    std::filesystem::path stateHome() const { return dir_ / "state"; }
    // Starts a session with the command and waits for the title picture.
    void start(const std::string& term, const std::string& command);

    // Waits for all texts and fails with the screen when they do not come.
    std::string expectScreen(const std::vector<std::string>& texts);
    void expectMainWindow();
    // From the main window through the name to the game's first year, Marcus's.
    void newGameByKeyboard();
    void clickOn(const std::string& screen, const std::string& text);
    // Plays the reports of one year end, pressing their buttons by the given
    // means, until the main window is back; returns the captions seen.
    std::vector<std::string> playReports(bool mouse, std::string s);

    std::filesystem::path dir_;
    std::unique_ptr<TmuxSession> session_;

  private:
    std::filesystem::path old_;
};

} // namespace marvola::tui::testing
