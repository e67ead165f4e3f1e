// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"
#include "TmuxSession.h"

#include <gtest/gtest.h>

#include <string>

namespace marvola::tui::testing {
namespace {

// LANG=en_US.UTF-8 where the system has no such locale: the game speaks
// English, read from the variable itself, and still draws its frames and
// arrows in UTF-8; "Sprache…" switches the window back to German at once.
TEST_F(GameInTmux, AnEnglishLocaleTheSystemLacksGivesEnglishInUtf8) {
    const std::string env = "env -u MARVOLA_LANG -u LC_ALL -u LC_MESSAGES -u LANGUAGE "
                            "LANG=en_US.UTF-8 XDG_CONFIG_HOME=" +
                            shellWord((dir_ / "config").string()) + " ";
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", env + gameCommand()));
    session_->keys({"Enter"});
    const std::string english = expectScreen({"╔", "Trade", "War"});
    EXPECT_EQ(english.find("Handel"), std::string::npos) << english;
    // Alt+G opens "Game", whose "Language…" is reached by its letter.
    session_->keys({"F10"});
    expectScreen({"Language…"});
    session_->keys({"g"});
    expectScreen({"Deutsch", "English"});
    session_->keys({"Up", "Enter"});
    expectScreen({"Handel", "Krieg"});
    session_->keys({"C-c"});
}

} // namespace
} // namespace marvola::tui::testing
