// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace marvola::tui::testing {

namespace {

const std::string kPrompt = "Wie wollen sie heißen?";
const std::string kIntro = "Sie werden im Jahre 220 v.Chr als Sohn eines Bauern geboren.";

} // namespace

// The shell's exit status is 0 only when tmux was found and ran; the redirection keeps its version
// line out of the test output.
bool haveTmux() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

std::string shellWord(const std::string& s) {
    std::string out = "'";
    // A single quote can't stand inside single quotes, so each one closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'. An empty string still gives a
    // word, ''.
    for (char ch : s)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

void GameInTmux::SetUp() {
    // The skip returns before dir_ and old_ are set, yet TearDown still runs; hence its checks for
    // empty paths.
    if (!haveTmux())
        GTEST_SKIP() << "tmux is not installed";
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A parameterized test has a slash in its name, which would make a nested folder.
    for (auto& ch : name)
        if (std::isalnum(static_cast<unsigned char>(ch)) == 0)
            ch = '_';
    // The process id keeps test programs running at the same time apart; a leftover folder under a
    // reused id is cleared first.
    dir_ = std::filesystem::temp_directory_path() /
           ("marvola-e2e-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    old_ = std::filesystem::current_path();
    // The pane starts in the test's folder, where the game's own saves go.
    std::filesystem::current_path(dir_);
}

void GameInTmux::TearDown() {
    // The session goes before the folder its pane started in, and the working directory is moved
    // out before that folder is removed.
    session_.reset();
    if (!old_.empty())
        std::filesystem::current_path(old_);
    if (!dir_.empty())
        std::filesystem::remove_all(dir_);
}

std::string GameInTmux::gameCommand() const {
    return "env XDG_STATE_HOME=" + shellWord(stateHome().string()) + " " +
           shellWord(MARVOLA_BINARY) + " --tui";
}

void GameInTmux::start(const std::string& term, const std::string& command) {
    // The sessions of a test share a tmux server: the last one goes first.
    session_.reset();
    // Assigning alone would build the new session before destroying the old one, hence the reset
    // above.
    session_ = std::make_unique<TmuxSession>(term, command);
    ASSERT_TRUE(session_->started());
    // Half blocks tell the title picture from the main window, where expectMainWindow wants none.
    const std::string s = session_->waitFor({"┌", "┘", kUpperHalf});
    ASSERT_NE(s.find(kUpperHalf), std::string::npos) << s;
}

std::string GameInTmux::expectScreen(const std::vector<std::string>& texts) {
    const std::string s = session_->waitFor(texts);
    for (const auto& t : texts)
        EXPECT_NE(s.find(t), std::string::npos) << "missing \"" << t << "\" on\n" << s;
    return s;
}

void GameInTmux::expectMainWindow() {
    ASSERT_NE(session_->waitFor(kMainTitle).find(kMainTitle), std::string::npos)
        << session_->screen();
    EXPECT_EQ(session_->screen().find(kUpperHalf), std::string::npos);
}

void GameInTmux::newGameByKeyboard() {
    session_->keys({"M-s"});
    expectScreen({"Neu", "Laden", "Speichern", "Ende"});
    session_->keys({"n"});
    expectScreen({"Marvola - Namenseingabe", kPrompt});
    session_->type("Marcus");
    session_->keys({"Enter"});
    expectScreen({"Marcus", kIntro, "Rom führt Krieg gegen Karthago !", "[ Weiter ]"});
    // Returns without waiting for the main window; callers expect its texts themselves.
    session_->keys({"Enter"});
}

void GameInTmux::clickOn(const std::string& screen, const std::string& text) {
    const Found at = findOnScreen(screen, text);
    ASSERT_GE(at.row, 0) << "no \"" << text << "\" on\n" << screen;
    session_->click(at.row, at.col + 1);
}

// s is the screen from before the first report, since each round waits for something different
// from it.
std::vector<std::string> GameInTmux::playReports(bool mouse, std::string s) {
    std::vector<std::string> seen;
    // The twelfth screen must be the main window at the latest, so at most 11 reports fit.
    for (int i = 0; i < 12; ++i) {
        s = session_->waitForChange(s);
        // Years count down: a new game starts in 202, so this ends only the first year's reports.
        if (s.find("201 v.Chr ") != std::string::npos &&
            s.find("Römer Marcus") != std::string::npos)
            return seen;
        // The first match in this order names the screen, one caption each.
        for (const char* caption : {"Bilanz", "Ergebnis des Handelns", "Ergebnis der Kriegsführung",
                                    "Beförderung", "Information", "Sie heiraten !", "Das Jahr"})
            if (s.find(caption) != std::string::npos) {
                seen.emplace_back(caption);
                break;
            }
        // Texts that meet in the template keep a blank between them, and the
        // frame stays clear of the last letter.
        EXPECT_EQ(s.find("Jahr2"), std::string::npos) << s;
        EXPECT_EQ(s.find(".║"), std::string::npos) << s;
        const bool info = s.find("[ Zurück ]") != std::string::npos;
        if (mouse)
            clickOn(s, info ? "[ Zurück ]" : "[ Weiter ]");
        else
            session_->keys({"Enter"});
    }
    ADD_FAILURE() << "the main window did not come back:\n" << s;
    return seen;
}

} // namespace marvola::tui::testing
