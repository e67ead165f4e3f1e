// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <string>

// The Linux console underlines nothing and dims nothing in colour (its
// terminfo's ncv), and has no alternate screen to give back.
namespace marvola::tui::testing {
namespace {

TEST_F(GameInTmux, OnTheLinuxConsoleHotkeysAndDisabledControlsStandApart) {
    ASSERT_NO_FATAL_FAILURE(start("linux", gameCommand()));
    session_->keys({"Escape"});
    expectMainWindow();
    const std::string main = session_->screenWithAttributes();
    for (const char* title : {"Spiel", "Information"}) {
        SCOPED_TRACE(title);
        const Found at = findOnScreen(session_->screen(), title);
        ASSERT_GE(at.row, 0);
        EXPECT_NE(styleOfCell(main, at.row, at.col), styleOfCell(main, at.row, at.col + 1));
    }
    // The chronicle of a game with no years: nothing earlier or later to see.
    session_->keys({"M-i"});
    expectScreen({"Chronik", "Autor"});
    session_->keys({"c"});
    const std::string screen = expectScreen({"[ Frühere ]", "( ) Land"});
    const std::string chronicle = session_->screenWithAttributes();
    const Found disabled = findOnScreen(screen, "[ Frühere ]");
    const Found enabled = findOnScreen(screen, "( ) Land");
    EXPECT_NE(styleOfCell(chronicle, disabled.row, disabled.col),
              styleOfCell(chronicle, enabled.row, enabled.col))
        << chronicle;
}

// Where the terminal has no alternate screen, the game's last frame does not
// stay behind the shell's prompt.
TEST_F(GameInTmux, OnTheLinuxConsoleTheScreenIsClearedAtTheEnd) {
    session_ = std::make_unique<TmuxSession>("linux", "bash --norc --noprofile -i");
    ASSERT_TRUE(session_->started());
    session_->type(gameCommand() + "; echo Zurück in der Shell");
    session_->keys({"Enter"});
    session_->waitFor(kUpperHalf);
    session_->keys({"Escape"});
    expectMainWindow();
    session_->keys({"C-c"}); // no game to lose: the program ends
    const std::string s = expectScreen({"Zurück in der Shell"});
    EXPECT_EQ(s.find("Marvola"), std::string::npos) << s;
    EXPECT_TRUE(session_->running());
}

} // namespace
} // namespace marvola::tui::testing
