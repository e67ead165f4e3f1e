// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include "ui/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace marvola::tui::testing {
namespace {

// A test's name for the terminal it runs under: "tmux-256color" as tmux_256color.
std::string terminalTestName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (auto& ch : name)
        if (ch == '-')
            ch = '_';
    return name;
}

const std::string kIntro = "Sie werden im Jahre 220 v.Chr als Sohn eines Bauern geboren.";
const std::string kPrompt = "Wie wollen sie heißen?";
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

class EndToEnd : public GameInTmux, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        GameInTmux::SetUp();
        if (IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(start(GetParam(), gameCommand()));
        // The title picture comes first and alone: framed, in half blocks and
        // in many colours, the main window not yet made.
        const std::string s = session_->screen();
        EXPECT_EQ(s.find(kMainTitle), std::string::npos) << s;
        if (richColours()) {
            EXPECT_GE(backgroundColours(session_->screenWithAttributes()), 16);
        }
        EXPECT_EQ(topEdge(s).cols, 64) << s;
    }

    // Whether the terminal has the 256 colours the colour checks look for.
    bool richColours() const {
        return std::string(GetParam()).find("256color") != std::string::npos;
    }

    // Waits for the screen to be the given one again; returns it.
    std::string expectBackTo(const std::string& screen) {
        expectBack(screen);
        return session_->screen();
    }

    // Polls until the screen is the given one again, the program still running;
    // as long as a screen is waited for anywhere, since a loaded machine (the
    // sanitizer run, every test at once) can take seconds to answer a click.
    void expectBack(const std::string& screen) {
        std::string s;
        for (int i = 0; i < 250 && (s = session_->screen()) != screen; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        EXPECT_EQ(s, screen);
        EXPECT_TRUE(session_->running());
    }
};

TEST_P(EndToEnd, AYearByKeyboard) {
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    expectScreen({"Römer Marcus", "202 v.Chr ", "Vermögen :", "4000 Sesterzen", "100 Morgen",
                  "[ Ende der Runde ]", "Spiel", "Information"});

    // After the introduction the focus is on Handel, so that an Enter too many
    // opens the trade menu and ends no year; Shift-Tab reaches Ende der Runde.
    const std::string main = session_->screen();
    session_->keys({"Enter"});
    expectScreen({"[ Warenverkauf ]"});
    session_->keys({"Escape"});
    expectBack(main);
    session_->keys({"BTab", "Enter"});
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

// A button acts when the mouse comes up over it, not when it goes down:
// dragging away takes the press back.
TEST_P(EndToEnd, AButtonActsOnReleaseOverItself) {
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    const std::string main = expectScreen({"Römer Marcus", "[ Handel ]"});
    const Found handel = findOnScreen(main, "[ Handel ]");
    session_->press(handel.row, handel.col + 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(session_->screen().find("[ Warenverkauf ]"), std::string::npos);
    session_->release(handel.row, handel.col + 4); // still on the button
    const std::string trade = expectScreen({"[ Warenverkauf ]", "[ Zurück ]"});

    const Found back = findOnScreen(trade, "[ Zurück ]");
    session_->press(back.row, back.col + 2);
    session_->release(back.row + 3, back.col + 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expectBack(trade);
    clickOn(trade, "[ Zurück ]");
    expectBack(main);
}

// A click the open menu takes goes no further: on its separator it does
// nothing, outside it it only closes the menu, even over "Ende der Runde".
TEST_P(EndToEnd, AClickOnTheMenuNeverReachesTheWindowBeneath) {
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    const std::string main = expectScreen({"Römer Marcus", "202 v.Chr ", "[ Ende der Runde ]"});
    clickOn(main, "Spiel");
    const std::string menu = expectScreen({"Speichern", "├"});
    const Found separator = findOnScreen(menu, "├");
    session_->click(separator.row, separator.col + 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(session_->screen(), menu);
    clickOn(menu, "[ Ende der Runde ]");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    expectBack(main);
    clickOn(main, "[ Ende der Runde ]"); // with the menu closed it acts
    expectScreen({"Ereignisse in diesem Jahr"});
}

// The last row of a captured screen.
std::string lastRow(const std::string& screen) {
    std::string s = screen;
    while (!s.empty() && s.back() == '\n')
        s.pop_back();
    return s.substr(s.rfind('\n') + 1);
}

// The hint line lists the keys of the window on top and no others; the
// picture tells how to go on in its border.
TEST_P(EndToEnd, TheHintLineNamesTheKeysOfTheWindowOnTop) {
    EXPECT_NE(session_->screen().find("Enter: weiter"), std::string::npos) << session_->screen();
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    const std::string main = expectScreen({"Römer Marcus", "Alt+S"});
    EXPECT_NE(lastRow(main).find("Alt+I"), std::string::npos) << main;
    EXPECT_EQ(lastRow(main).find("Esc"), std::string::npos) << main;
    session_->keys({"F10"});
    const std::string menu = expectScreen({"Speichern", "Esc zurück"});
    EXPECT_EQ(lastRow(menu).find("Tab"), std::string::npos) << menu;
    session_->keys({"Escape"});
    clickOn(session_->waitUntil(
                [](const std::string& s) { return s.find("Speichern") == std::string::npos; }),
            "[ Handel ]");
    const std::string trade = expectScreen({"[ Warenverkauf ]", "Esc schließen"});
    EXPECT_EQ(lastRow(trade).find("Strg+C"), std::string::npos) << trade;
    // The focus shows in the window on top alone (its blue, 25 of the 256),
    // not on the main window's Handel behind it.
    if (!richColours())
        return;
    std::istringstream rows(session_->screenWithAttributes());
    std::vector<std::string> focused;
    for (std::string row; std::getline(rows, row);)
        if (row.find("48;5;25m") != std::string::npos)
            focused.push_back(row);
    ASSERT_EQ(focused.size(), 1u) << session_->screenWithAttributes();
    EXPECT_NE(focused[0].find("Schiffe"), std::string::npos) << focused[0];
}

// The goods sale, the tallest dialog of every year, on the classic 80 x 24
// with the hint line free; on a screen too small for it the ways out still work.
TEST_P(EndToEnd, TheGoodsSaleFitsTheClassicScreen) {
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    session_->resize(80, 24);
    // Placed for 24 rows (23 above the hint line) before the click aims.
    const std::string main = session_->waitUntil([](const std::string& screen) {
        return findOnScreen(screen, "--== Marvola ==--").row == 4 &&
               screen.find("Römer Marcus") != std::string::npos;
    });
    clickOn(main, "[ Handel ]");
    clickOn(expectScreen({"[ Warenverkauf ]"}), "[ Warenverkauf ]");
    const std::string sale =
        expectScreen({"Waren Verkauf", "Getreide", "Elfenbein", "[ Verkaufen ]", "[ Zurück ]"});
    EXPECT_NE(lastRow(sale).find("Esc"), std::string::npos) << sale;
    EXPECT_EQ(lastRow(sale).find("║"), std::string::npos) << sale;

    session_->resize(70, 17);
    const std::string small = expectScreen({"zu klein", "mindestens 78"});
    EXPECT_EQ(small.find("Getreide"), std::string::npos) << small;
    session_->keys({"Escape"}); // closes the sale unseen; the trade menu fits
    expectScreen({"[ Warenverkauf ]", "[ Sklaven ]"});
    session_->resize(80, 24);
    session_->keys({"Escape"});
    expectScreen({"Römer Marcus", "[ Handel ]"});
}

// While a deal dialog covers the main window on the classic 80 x 24, the top
// line shows the money and the stock the dialog trades, kept current after
// every deal; no dialog's frame covers the main window's caption line.
TEST_P(EndToEnd, TheEstateStaysInSightAboveTheDealDialogs) {
    struct Case {
        std::string menu, button, caption, status;
    };
    const std::vector<Case> cases = {
        {"[ Handel ]", "[ Sklaven ]", "Sklaven kaufen/verkaufen",
         " Vermögen: 4000 Sesterzen   Sklaven: 0"},
        {"[ Handel ]", "[ Land ]", "Land kaufen/verkaufen",
         " Vermögen: 4000 Sesterzen   Land: 100 Morgen"},
        {"[ Handel ]", "[ Warenverkauf ]", "Waren Verkauf", " Vermögen: 4000 Sesterzen"},
        {"[ Krieg ]", "[ Soldaten ]", "Soldaten einstellen/entlassen",
         " Vermögen: 4000 Sesterzen   Soldaten: 0"},
    };
    const std::string caption = "--== Marvola ==--";
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    session_->resize(80, 24);
    const std::string main = session_->waitUntil([&](const std::string& screen) {
        return findOnScreen(screen, caption).row == 4 &&
               screen.find("Römer Marcus") != std::string::npos;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        clickOn(expectBackTo(main), c.menu);
        clickOn(expectScreen({c.button, "[ Zurück ]"}), c.button);
        const std::string deal = expectScreen({c.caption, c.status});
        EXPECT_EQ(findOnScreen(deal, c.status).row, 0) << deal;
        const int captionRow = findOnScreen(deal, caption).row;
        EXPECT_GT(captionRow, 0) << deal;
        EXPECT_GT(findOnScreen(deal, c.caption).row, captionRow) << deal;
        if (c.button == "[ Sklaven ]") {
            // Five slaves bought: the line says so at once, the dialog still open.
            session_->type("5");
            session_->keys({"Tab", "Enter"});
            expectScreen({"Sklaven wurden gekauft.", " Vermögen: 3680 Sesterzen   Sklaven: 5"});
            // And sold again, typed into the field.
            const Found question = findOnScreen(session_->screen(), "Wieviele Sklaven");
            session_->click(question.row + 2, question.col + 1);
            session_->type("5");
            clickOn(session_->screen(), "[ Verkaufen ]");
            expectScreen({"Sklaven wurde verkauft.", " Vermögen: 4000 Sesterzen   Sklaven: 0"});
        }
        session_->keys({"Escape"});
        session_->waitUntil(
            [&](const std::string& s) { return s.find(c.caption) == std::string::npos; });
        session_->keys({"Escape"});
    }
}

TEST_P(EndToEnd, TheTitlePictureFollowsTheScreenSize) {
    // Polls until the picture window has the given width; the last screen.
    auto waitForWidth = [&](int cols) {
        std::string s;
        for (int i = 0; i < 250; ++i) {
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

INSTANTIATE_TEST_SUITE_P(Terminals, EndToEnd,
                         ::testing::Values("tmux-256color", "xterm-256color", "screen", "linux"),
                         terminalTestName);

// The editing keys and a paste in the name field, in the forms each terminal
// sends them: none of their bytes may land in the field as text.
class EditingKeys : public GameInTmux, public ::testing::WithParamInterface<const char*> {};

TEST_P(EditingKeys, HomeEndDeleteAndAPasteInTheNameField) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), gameCommand()));
    session_->keys({"Escape"});
    expectMainWindow();
    session_->keys({"M-s"});
    expectScreen({"Neu", "Laden"});
    session_->keys({"n"});
    expectScreen({"Marvola - Namenseingabe", kPrompt});
    session_->type("abc");
    session_->keys({"Home"});
    session_->type("X");
    session_->keys({"End"});
    session_->type("Y");
    session_->keys(
        {"Left", "Left", "Delete", "IC", "PPage", "NPage", "F5", "F12", "C-Left", "S-F3"});
    session_->paste("p\nq\tr");
    session_->keys({"Enter"});
    const std::string s = expectScreen({"XabpqrY", kIntro});
    EXPECT_EQ(s.find("~"), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(Terminals, EditingKeys,
                         ::testing::Values("xterm-256color", "tmux-256color", "screen", "linux"),
                         terminalTestName);

// Ctrl-Z, a resize while the game is stopped (its SIGWINCH goes to the shell)
// and fg: the window is placed for the new size at once, not at the next key.
TEST_F(GameInTmux, AResizeWhileSuspendedIsSeenOnContinuing) {
    session_ = std::make_unique<TmuxSession>("xterm-256color", "bash --norc --noprofile -i");
    ASSERT_TRUE(session_->started());
    session_->type(gameCommand());
    session_->keys({"Enter"});
    session_->waitFor(kUpperHalf);
    session_->keys({"Escape"});
    expectMainWindow();
    session_->keys({"C-z"});
    expectScreen({"Stopped"});
    session_->resize(100, 30);
    session_->type("fg");
    session_->keys({"Enter"});
    // 15 rows and 62 columns centred on 29 rows (the hint line below) and 100.
    const std::string s = session_->waitUntil([](const std::string& screen) {
        return findOnScreen(screen, "--== Marvola ==--").row == 7;
    });
    EXPECT_EQ(findOnScreen(s, "╔").row, 7) << s;
    EXPECT_EQ(findOnScreen(s, "╔").col, 19) << s;
}

// A terminal without colours shows the title picture inverted, in half
// blocks and reverse video; Enter closes it.
TEST_F(GameInTmux, AMonochromeTitlePictureIsInverted) {
    ASSERT_NO_FATAL_FAILURE(start("vt100", gameCommand()));
    const std::string s = session_->waitFor({"┌", "┘", kUpperHalf, kLowerHalf});
    EXPECT_NE(s.find(kLowerHalf), std::string::npos) << s;
    EXPECT_EQ(s.find(kMainTitle), std::string::npos) << s;
    const std::string attributes = session_->screenWithAttributes();
    EXPECT_NE(attributes.find("\x1b[7m"), std::string::npos);
    EXPECT_EQ(attributes.find("38;5;"), std::string::npos);
    session_->keys({"Enter"});
    expectMainWindow();
}

// Whether any attribute sequence sets a foreground or background other than
// the default (39, 49): a parameter of 30-38, 40-48, 90-97 or 100-107.
bool setsAColour(const std::string& attributes) {
    for (std::size_t at = attributes.find("\x1b["); at != std::string::npos;
         at = attributes.find("\x1b[", at + 1)) {
        const std::size_t end = attributes.find_first_not_of("0123456789;", at + 2);
        if (end == std::string::npos || attributes[end] != 'm')
            continue;
        std::istringstream params(attributes.substr(at + 2, end - at - 2));
        for (std::string p; std::getline(params, p, ';');) {
            if (p.empty() || p.size() > 3)
                continue;
            const int n = std::stoi(p);
            if ((n >= 30 && n <= 38) || (n >= 40 && n <= 48) || (n >= 90 && n <= 97) ||
                (n >= 100 && n <= 107))
                return true;
        }
    }
    return false;
}

// NO_COLOR on a terminal of 256 colours: no colour anywhere, the pictures in
// half blocks of the terminal's two colours, the focus in reverse video.
TEST_F(GameInTmux, NoColorMeansNoColourAnywhere) {
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", "env NO_COLOR=1 " + gameCommand()));
    session_->waitFor({"┌", "┘", kUpperHalf});
    const auto noColour = [&](const std::string& attributes) {
        EXPECT_FALSE(setsAColour(attributes)) << attributes;
    };
    noColour(session_->screenWithAttributes());
    session_->keys({"Enter"});
    expectMainWindow();
    const std::string main = session_->screenWithAttributes();
    noColour(main);
    EXPECT_NE(main.find("\x1b[7m"), std::string::npos) << main;
}

// The icons of a report: small pictures in half blocks where there are
// colours, their letters under NO_COLOR.
TEST_F(GameInTmux, IconsArePicturesInColourAndLettersWithout) {
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "NO_COLOR");
        // The game the last session kept when it was ended is not offered.
        session_.reset();
        std::filesystem::remove_all(stateHome());
        ASSERT_NO_FATAL_FAILURE(
            start("xterm-256color", (colour ? "" : "env NO_COLOR=1 ") + gameCommand()));
        session_->keys({"Enter"});
        expectMainWindow();
        newGameByKeyboard();
        expectScreen({"Römer Marcus"});
        session_->keys({"BTab", "Enter"}); // from Handel back to Ende der Runde
        expectScreen({"Ereignisse in diesem Jahr", "[ Weiter ]"});
        session_->keys({"Enter"});
        const std::string s = expectScreen({"Ergebnis des Handelns", "Scheffel Getreide"});
        const bool blocks =
            s.find(kUpperHalf) != std::string::npos || s.find(kLowerHalf) != std::string::npos;
        EXPECT_EQ(blocks, colour) << s;
        EXPECT_EQ(s.find(" Ur ") != std::string::npos, !colour) << s;
        if (!colour) {
            // In bold, not in the reverse video that marks the focus.
            const std::string attributes = session_->screenWithAttributes();
            EXPECT_NE(attributes.find("\x1b[1m Ur "), std::string::npos) << attributes;
            EXPECT_EQ(attributes.find("\x1b[7m Ur "), std::string::npos) << attributes;
        }
    }
}

// A title picture that cannot be read gives its error box, then the window
// without a picture, which a click closes as ever.
TEST_F(GameInTmux, NoPictureGivesAnErrorBoxThenAnEmptyWindow) {
    // A copy of the program with a broken picture in the data folder beside
    // it, which comes before the one it was built with.
    std::filesystem::create_directories(dir_ / "bin");
    std::filesystem::create_directories(dir_ / "share" / "marvola");
    std::filesystem::copy_file(MARVOLA_BINARY, dir_ / "bin" / "marvola");
    std::ofstream(dir_ / "share" / "marvola" / "mvtbild.bmp") << std::string(100, '\0');
    session_ = std::make_unique<TmuxSession>(
        "xterm-256color", "env XDG_STATE_HOME=" + shellWord(stateHome().string()) + " " +
                              shellWord((dir_ / "bin" / "marvola").string()) + " --tui");
    ASSERT_TRUE(session_->started());
    const std::string box =
        session_->waitFor(std::vector<std::string>{"Not a Windows 3.0 bitmap file", "bild "});
    ASSERT_NE(box.find("Not a Windows 3.0 bitmap file"), std::string::npos) << box;
    session_->keys({"Enter"});
    const std::string empty = session_->waitFor("┌");
    EXPECT_EQ(topEdge(empty).cols, 64) << empty;
    EXPECT_EQ(empty.find(kUpperHalf), std::string::npos) << empty;
    EXPECT_EQ(empty.find(kMainTitle), std::string::npos) << empty;
    session_->click(12, 40);
    expectMainWindow();
}

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saving over a file of the same name asks first: "Abbrechen", preselected,
// leaves the file and goes back to the chooser with the name, OK replaces it.
TEST_F(GameInTmux, SavingOverAFileAsksFirst) {
    const std::string question = "Die Datei „Marcus.sav“ gibt es schon. Soll sie ersetzt werden?";
    std::ofstream("Marcus.sav") << "old\n";
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", gameCommand()));
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    expectScreen({"Römer Marcus"});
    session_->keys({"M-s", "s"});
    expectScreen({"Spielstand speichern", "Dateiname: Marcus.sav"});

    session_->keys({"Enter"});
    expectScreen({question, "[ OK ]", "[ Abbrechen ]"});
    session_->keys({"Enter"});
    const std::string back = session_->waitUntil(
        [&](const std::string& s) { return s.find(question) == std::string::npos; });
    EXPECT_NE(back.find("Dateiname: Marcus.sav"), std::string::npos) << back;
    EXPECT_EQ(contents("Marcus.sav"), "old\n");
    // Esc on the question is "Abbrechen" too.
    session_->keys({"Enter"});
    expectScreen({question});
    session_->keys({"Escape"});
    session_->waitUntil(
        [&](const std::string& s) { return s.find(question) == std::string::npos; });
    EXPECT_EQ(contents("Marcus.sav"), "old\n");

    session_->keys({"Enter"});
    expectScreen({question});
    session_->keys({"BTab", "Enter"});
    const std::string main = session_->waitUntil(
        [](const std::string& s) { return s.find("Spielstand speichern") == std::string::npos; });
    EXPECT_NE(main.find("Römer Marcus"), std::string::npos) << main;
    EXPECT_NE(contents("Marcus.sav").find("Marcus"), std::string::npos);
}

// A save with no name of its own asks nothing.
TEST_F(GameInTmux, SavingUnderANewNameAsksNothing) {
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", gameCommand()));
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    expectScreen({"Römer Marcus"});
    session_->keys({"M-s", "s"});
    expectScreen({"Dateiname: Marcus.sav"});
    session_->keys({"Enter"});
    session_->waitUntil(
        [](const std::string& s) { return s.find("Spielstand speichern") == std::string::npos; });
    EXPECT_NE(contents("Marcus.sav").find("Marcus"), std::string::npos);
    EXPECT_EQ(session_->screen().find("gibt es schon"), std::string::npos);
}

// An autosave that fails is told in the hint line, with no box to answer;
// play goes on, and keys take the word away once it has been seen.
TEST_F(GameInTmux, AFailedAutosaveIsToldInTheHintLine) {
    const std::string notice =
        "Das automatische Speichern ist fehlgeschlagen; das Spiel geht weiter.";
    // A file where the state folder would be made.
    std::filesystem::create_directories(stateHome());
    std::ofstream(stateHome() / "marvola") << "";
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", gameCommand()));
    session_->keys({"Escape"});
    expectMainWindow();
    newGameByKeyboard();
    const std::string main = expectScreen({"Römer Marcus", "202 v.Chr "});
    session_->keys({"BTab", "Enter"}); // Ende der Runde
    playReports(false, main);

    const std::string told = expectScreen({notice, "201 v.Chr "});
    EXPECT_EQ(findOnScreen(told, notice).row, 24) << told;
    EXPECT_EQ(told.find("[ OK ]"), std::string::npos) << told;
    session_->keys({"M-s"});
    expectScreen({"Neu", "Speichern"});
    session_->keys({"Escape"});
    const std::string hint = "Strg+C beenden";
    // One Esc at a time, each given time to arrive alone: Esc after Esc, as
    // fast as the screen is polled, can reach the game as one escape sequence
    // on a loaded machine.
    const std::string after = session_->waitUntil([&](const std::string& s) {
        if (s.find(hint) != std::string::npos)
            return true;
        session_->keys({"Escape"});
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        return false;
    });
    EXPECT_NE(after.find(hint), std::string::npos) << after;
    EXPECT_EQ(after.find(notice), std::string::npos) << after;
    EXPECT_NE(after.find("Römer Marcus"), std::string::npos) << after;
}

} // namespace
} // namespace marvola::tui::testing
