// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <filesystem>
#include <string>
#include <vector>

// Every first main window opens on "Handel": the Enter that gets past the
// title picture, pressed twice, opens the trade menu and never ends a year.
namespace marvola::tui::testing {
namespace {

class FirstFocus : public GameInTmux {};

TEST_F(FirstFocus, EveryFirstMainWindowOpensOnHandel) {
    const std::filesystem::path game = std::filesystem::path(MARVOLA_TEST_DATA) / "full.sav";
    struct Case {
        const char* name;
        bool fromTheCommandLine;
        bool keptByAHangup;
    };
    for (const Case& c : {Case{"AFreshStart", false, false}, Case{"ASavedGameNamed", true, false},
                          Case{"AHangupSaveTakenUp", false, true}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(stateHome());
        if (c.keptByAHangup) {
            std::filesystem::create_directories(hangupSave().parent_path());
            std::filesystem::copy_file(game, hangupSave());
        }
        const std::string command =
            gameCommand() + (c.fromTheCommandLine ? " " + shellWord(game.string()) : "");
        ASSERT_NO_FATAL_FAILURE(start("xterm-256color", command));
        if (c.keptByAHangup) {
            session_->keys({"Escape"});
            expectScreen({"Soll es fortgesetzt werden?"});
            // OK ("Abbrechen" is preselected), then once more Enter
            session_->keys({"Left", "Enter", "Enter"});
        } else {
            session_->keys({"Enter", "Enter"});
        }
        const std::string shown = expectScreen({"[ Warenverkauf ]", "[ Zurück ]"});
        EXPECT_EQ(shown.find("Bilanz"), std::string::npos) << shown;
    }
}

} // namespace
} // namespace marvola::tui::testing
