#include "TmuxSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace marvola::tui::testing {
namespace {

const std::string kMainTitle = "Neues Spiel starten oder Spielstand laden !";
const std::string kPrompt = "Wie wollen sie heißen?";
const std::string kIntro = "Sie werden im Jahre 220 v.Chr als Sohn eines Bauern geboren.";

bool haveTmux() {
    return std::system("tmux -V >/dev/null 2>&1") == 0;
}

std::string gameCommand() {
    return std::string("'") + MARVOLA_BINARY + "' --tui";
}

class EndToEnd : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!haveTmux())
            GTEST_SKIP() << "tmux is not installed";
        // Saved games and anything else the game writes stay out of the tree.
        dir_ = std::filesystem::temp_directory_path() /
               ("marvola-e2e-" + std::to_string(getpid()) + "-" + GetParam());
        std::filesystem::create_directories(dir_);
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        session_ = std::make_unique<TmuxSession>(GetParam(), gameCommand());
        ASSERT_TRUE(session_->started());
        ASSERT_NE(session_->waitFor(kMainTitle).find(kMainTitle), std::string::npos)
            << session_->screen();
    }
    void TearDown() override {
        session_.reset();
        if (!old_.empty())
            std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }

    // Waits for all texts and fails with the screen when they do not come.
    std::string expectScreen(const std::vector<std::string>& texts) {
        const std::string s = session_->waitFor(texts);
        for (const auto& t : texts)
            EXPECT_NE(s.find(t), std::string::npos) << "missing \"" << t << "\" on\n" << s;
        return s;
    }

    void clickOn(const std::string& screen, const std::string& text) {
        const Found at = findOnScreen(screen, text);
        ASSERT_GE(at.row, 0) << "no \"" << text << "\" on\n" << screen;
        session_->click(at.row, at.col + 1);
    }

    // Plays the reports of one year end, pressing their buttons by the given
    // means, until the main window is back; returns the captions seen.
    std::vector<std::string> playReports(bool mouse, std::string s) {
        std::vector<std::string> seen;
        for (int i = 0; i < 12; ++i) {
            s = session_->waitForChange(s);
            if (s.find("201 v.Chr ") != std::string::npos &&
                s.find("Römer Marcus") != std::string::npos)
                return seen;
            for (const char* caption :
                 {"Bilanz", "Ergebnis des Handelns", "Ergebnis der Kriegsführung", "Beförderung",
                  "Information", "Sie heiraten !", "Das Jahr"})
                if (s.find(caption) != std::string::npos) {
                    seen.emplace_back(caption);
                    break;
                }
            const bool info = s.find("[ Zurück ]") != std::string::npos;
            if (mouse)
                clickOn(s, info ? "[ Zurück ]" : "[ Weiter ]");
            else
                session_->keys({"Enter"});
        }
        ADD_FAILURE() << "the main window did not come back:\n" << s;
        return seen;
    }

    std::filesystem::path dir_;
    std::filesystem::path old_;
    std::unique_ptr<TmuxSession> session_;
};

TEST_P(EndToEnd, AYearByKeyboard) {
    session_->keys({"M-s"});
    expectScreen({"Neu", "Laden", "Speichern", "Ende"});
    session_->keys({"n"});
    expectScreen({"Marvola - Namenseingabe", kPrompt});
    session_->type("Marcus");
    session_->keys({"Enter"});
    expectScreen({"Marcus", kIntro, "Rom führt Krieg gegen Karthago !", "[ Weiter ]"});
    session_->keys({"Enter"});
    expectScreen({"Römer Marcus", "202 v.Chr ", "Vermögen :", "4000 Sesterzen", "100 Morgen",
                  "[ Ende der Runde ]", "Spiel", "Information"});

    const std::string main = session_->screen();
    session_->keys({"M-e"});
    const auto seen = playReports(false, main);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Bilanz"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Ergebnis des Handelns"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Das Jahr"), seen.end());

    // Quitting an unsaved game asks first; Esc keeps playing, OK ends.
    session_->keys({"F10"});
    expectScreen({"Speichern"});
    session_->keys({"e"});
    expectScreen({"Wollen Sie das Spiel wirklich beenden ?", " Alle Spieldaten gehen verloren!"});
    session_->keys({"Escape"});
    expectScreen({"201 v.Chr "});
    session_->keys({"M-s", "e"});
    expectScreen({"Wollen Sie das Spiel wirklich beenden ?"});
    session_->keys({"M-o"});
    EXPECT_TRUE(session_->waitForExit());
}

TEST_P(EndToEnd, AYearByMouse) {
    clickOn(session_->screen(), "Spiel");
    clickOn(expectScreen({"Speichern"}), "Neu");
    const std::string prompt = expectScreen({kPrompt});
    const Found at = findOnScreen(prompt, kPrompt);
    ASSERT_GE(at.row, 0);
    session_->click(at.row + 2, at.col); // into the name field
    session_->type("Marcus");
    clickOn(expectScreen({"Marcus"}), "[ OK ]");
    clickOn(expectScreen({kIntro}), "[ Weiter ]");
    const std::string main = expectScreen({"Römer Marcus", "202 v.Chr "});
    clickOn(main, "[ Ende der Runde ]");
    const auto seen = playReports(true, main);
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Das Jahr"), seen.end());
    expectScreen({"Römer Marcus", "201 v.Chr ", "Vermögen :"});
}

INSTANTIATE_TEST_SUITE_P(Terminals, EndToEnd, ::testing::Values("tmux-256color", "xterm-256color"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (auto& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

} // namespace
} // namespace marvola::tui::testing
