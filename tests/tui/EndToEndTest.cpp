#include "TmuxSession.h"

#include <gtest/gtest.h>

#include "ui/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace marvola::tui::testing {
namespace {

const std::string kMainTitle = "Neues Spiel starten oder Spielstand laden !";
const std::string kPrompt = "Wie wollen sie heißen?";
const std::string kIntro = "Sie werden im Jahre 220 v.Chr als Sohn eines Bauern geboren.";
const std::string kUpperHalf = "▀";
const std::string kLowerHalf = "▄";

// The number of different background colours of the 256 on a captured screen.
int backgroundColours(const std::string& screen) {
    std::set<std::string> seen;
    for (std::size_t at = screen.find("48;5;"); at != std::string::npos;
         at = screen.find("48;5;", at + 1))
        seen.insert(screen.substr(at + 5, screen.find_first_not_of("0123456789", at + 5) - at - 5));
    return static_cast<int>(seen.size());
}

// The top edge of the picture window: its row and how many cells wide it is.
struct Edge {
    int row = -1;
    int cols = 0;
};
Edge topEdge(const std::string& screen) {
    const Found corner = findOnScreen(screen, "┌");
    if (corner.row < 0)
        return {};
    std::istringstream in(screen);
    std::string line;
    for (int i = 0; i <= corner.row; ++i)
        std::getline(in, line);
    const std::size_t first = line.find("┌");
    const std::size_t last = line.find("┐", first);
    if (last == std::string::npos)
        return {};
    return {corner.row, static_cast<int>(ui::utf8Length(line.substr(first, last - first))) + 1};
}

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
        // The title picture comes first and alone: framed, in half blocks and
        // in many colours, the main window not yet made.
        const std::string s = session_->waitFor({"┌", "┘", kUpperHalf});
        ASSERT_NE(s.find(kUpperHalf), std::string::npos) << s;
        EXPECT_EQ(s.find(kMainTitle), std::string::npos) << s;
        EXPECT_GE(backgroundColours(session_->screenWithAttributes()), 16);
        EXPECT_EQ(topEdge(s).cols, 64) << s;
    }

    void expectMainWindow() {
        ASSERT_NE(session_->waitFor(kMainTitle).find(kMainTitle), std::string::npos)
            << session_->screen();
        EXPECT_EQ(session_->screen().find(kUpperHalf), std::string::npos);
    }
    // From the main window through the name to the game's first year.
    void newGameByKeyboard() {
        session_->keys({"M-s"});
        expectScreen({"Neu", "Laden", "Speichern", "Ende"});
        session_->keys({"n"});
        expectScreen({"Marvola - Namenseingabe", kPrompt});
        session_->type("Marcus");
        session_->keys({"Enter"});
        expectScreen({"Marcus", kIntro, "Rom führt Krieg gegen Karthago !", "[ Weiter ]"});
        session_->keys({"Enter"});
    }
    // Polls until the screen is the given one again, the program still running.
    void expectBack(const std::string& screen) {
        std::string s;
        for (int i = 0; i < 100 && (s = session_->screen()) != screen; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        EXPECT_EQ(s, screen);
        EXPECT_TRUE(session_->running());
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
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    expectScreen({"Römer Marcus", "202 v.Chr ", "Vermögen :", "4000 Sesterzen", "100 Morgen",
                  "[ Ende der Runde ]", "Spiel", "Information"});

    // The main window opens on its default button.
    const std::string main = session_->screen();
    session_->keys({"Enter"});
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
    session_->keys({"BTab", "Enter"}); // from Abbrechen to OK
    EXPECT_TRUE(session_->waitForExit());
}

// Esc closes dialogs but not the main window; Ctrl-C closes that too, as its
// close box would, and so asks first while the game is unsaved.
TEST_P(EndToEnd, EscKeepsTheMainWindowCtrlCAsksToEnd) {
    const std::string question = "Wollen Sie das Spiel wirklich beenden ?";
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    const std::string main = expectScreen({"Römer Marcus", "202 v.Chr "});
    EXPECT_NE(main.find("Strg+C beenden"), std::string::npos) << main;
    session_->keys({"Escape"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expectBack(main);

    session_->keys({"C-c"});
    expectScreen({question, "[ OK ]", "[ Abbrechen ]"});
    session_->keys({"Escape"});
    expectBack(main);
    // On the question Ctrl-C cancels as Esc does.
    session_->keys({"C-c"});
    expectScreen({question});
    session_->keys({"C-c"});
    expectBack(main);

    session_->keys({"C-c"});
    expectScreen({question});
    session_->keys({"BTab", "Enter"});
    EXPECT_TRUE(session_->waitForExit());
}

TEST_P(EndToEnd, AYearByMouse) {
    // Beside the picture a click does nothing; into it, it closes the window.
    session_->click(12, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_NE(session_->screen().find(kUpperHalf), std::string::npos);
    session_->click(12, 40);
    expectMainWindow();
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

TEST_P(EndToEnd, TheTitlePictureFollowsTheScreenSize) {
    // Polls until the picture window has the given width; the last screen.
    auto waitForWidth = [&](int cols) {
        std::string s;
        for (int i = 0; i < 100; ++i) {
            s = session_->screen();
            if (topEdge(s).cols == cols)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
        return s;
    };
    session_->resize(120, 40);
    const std::string large = waitForWidth(104);
    EXPECT_EQ(topEdge(large).cols, 104) << large;
    EXPECT_EQ(findOnScreen(large, "┌").col, 8) << large;
    session_->resize(40, 12);
    const std::string small = waitForWidth(29);
    EXPECT_EQ(topEdge(small).cols, 29) << small;
    EXPECT_NE(small.find(kUpperHalf), std::string::npos) << small;
    session_->keys({"Space"});
    session_->resize(80, 25);
    expectMainWindow();
}

INSTANTIATE_TEST_SUITE_P(Terminals, EndToEnd, ::testing::Values("tmux-256color", "xterm-256color"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (auto& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });

// A terminal without colours shows the title picture inverted, in half
// blocks and reverse video; Enter closes it.
TEST(EndToEndMonochrome, TheTitlePictureIsInverted) {
    if (!haveTmux())
        GTEST_SKIP() << "tmux is not installed";
    TmuxSession session("vt100", gameCommand());
    ASSERT_TRUE(session.started());
    const std::string s = session.waitFor({"┌", "┘", kUpperHalf, kLowerHalf});
    EXPECT_NE(s.find(kLowerHalf), std::string::npos) << s;
    EXPECT_EQ(s.find(kMainTitle), std::string::npos) << s;
    const std::string attributes = session.screenWithAttributes();
    EXPECT_NE(attributes.find("\x1b[7m"), std::string::npos);
    EXPECT_EQ(attributes.find("38;5;"), std::string::npos);
    session.keys({"Enter"});
    EXPECT_NE(session.waitFor(kMainTitle).find(kMainTitle), std::string::npos) << session.screen();
}

// A title picture that cannot be read gives its error box, then the window
// without a picture, which a click closes as ever.
TEST(EndToEndNoPicture, AnErrorBoxThenAnEmptyWindow) {
    if (!haveTmux())
        GTEST_SKIP() << "tmux is not installed";
    const auto dir = std::filesystem::temp_directory_path() /
                     ("marvola-e2e-" + std::to_string(getpid()) + "-nopicture");
    // A copy of the program with a broken picture in the data folder beside
    // it, which comes before the one it was built with.
    std::filesystem::create_directories(dir / "bin");
    std::filesystem::create_directories(dir / "share" / "marvola");
    std::filesystem::copy_file(MARVOLA_BINARY, dir / "bin" / "marvola");
    std::ofstream(dir / "share" / "marvola" / "mvtbild.bmp") << std::string(100, '\0');
    struct Back {
        std::filesystem::path old = std::filesystem::current_path();
        std::filesystem::path dir;
        ~Back() {
            std::filesystem::current_path(old);
            std::filesystem::remove_all(dir);
        }
    } back{std::filesystem::current_path(), dir};
    std::filesystem::current_path(dir);
    {
        TmuxSession session("xterm-256color", "'" + (dir / "bin" / "marvola").string() + "' --tui");
        ASSERT_TRUE(session.started());
        const std::string box =
            session.waitFor(std::vector<std::string>{"Not a Windows 3.0 bitmap file", "bild "});
        ASSERT_NE(box.find("Not a Windows 3.0 bitmap file"), std::string::npos) << box;
        session.keys({"Enter"});
        const std::string empty = session.waitFor("┌");
        EXPECT_EQ(topEdge(empty).cols, 64) << empty;
        EXPECT_EQ(empty.find(kUpperHalf), std::string::npos) << empty;
        EXPECT_EQ(empty.find(kMainTitle), std::string::npos) << empty;
        session.click(12, 40);
        EXPECT_NE(session.waitFor(kMainTitle).find(kMainTitle), std::string::npos)
            << session.screen();
    }
}

} // namespace
} // namespace marvola::tui::testing
