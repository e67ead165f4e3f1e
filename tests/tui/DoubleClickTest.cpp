// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Double clicks in the terminal, their clicks sent at once: the second press
// of a double click never reaches the window its first one opened, on the
// same cell; every other press works at once.
namespace marvola::tui::testing {
namespace {

struct DoubleClickCase {
    const char* name;
    std::vector<std::string> way;     // buttons clicked one at a time to the window
    std::vector<std::string> peek;    // clicked, one at a time and back, to see where a click lands
    std::vector<std::string> clicked; // sent at once: on this window, or on the one peeked at
    std::vector<std::string> shown;
    std::vector<std::string> notShown;
    // What the peeked window shows in the row the clicks land on, where a
    // case needs a control under the pointer.
    std::string under = {};
};

class DoubleClick : public GameInTmux {
  protected:
    // A fresh game of Marcus's in the main window, nothing kept from the last.
    void newGame() {
        session_.reset();
        std::filesystem::remove_all(stateHome());
        ASSERT_NO_FATAL_FAILURE(start("tmux-256color", gameCommand()));
        session_->keys({"Escape"});
        expectMainWindow();
        newGameByKeyboard();
        expectScreen({"Römer Marcus", "[ Ende der Runde ]"});
    }
    // Clicks a button and waits until the screen it leads to holds still.
    std::string clickAndWait(const std::string& text) {
        const std::string before = session_->screen();
        clickOn(before, text);
        return session_->waitForChange(before);
    }
};

TEST_F(DoubleClick, PressesOneControlOnly) {
    const std::string main = "Römer Marcus";
    for (const DoubleClickCase& c : {
             // The first report opens over "Ende der Runde"; its "Weiter" stays unpressed.
             DoubleClickCase{"EndOfTheYear",
                             {},
                             {},
                             {"[ Ende der Runde ]", "[ Ende der Runde ]"},
                             {"Ereignisse in diesem Jahr", "[ Weiter ]"},
                             {"Ergebnis des Handelns"}},
             // A file choice opens under "Speichern"; the second press picks nothing in it.
             DoubleClickCase{"AWindowOpenedFromAMenu",
                             {"Spiel"},
                             {"Spiel", "Speichern"},
                             {"Speichern", "Speichern"},
                             {"Spielstand speichern", "Dateiname: Marcus.sav"},
                             {}},
             // A menu that opens is a window of its own: the second press
             // would close it again.
             DoubleClickCase{"AMenuTitle", {}, {}, {"Spiel", "Spiel"}, {"Neu", "Speichern"}, {}},
             DoubleClickCase{"TwoCellsOneAfterTheOther",
                             {},
                             {"[ Handel ]"},
                             {"[ Handel ]", "[ Zurück ]"},
                             {main, "[ Ende der Runde ]"},
                             {"[ Warenverkauf ]"}},
             // Where no window opens, both presses count.
             DoubleClickCase{"AKeyOfTheKeypad",
                             {"[ Handel ]", "[ Schiffe ]", "[ Handelsschiffe senden ]"},
                             {},
                             {"[ 1 ]", "[ 1 ]"},
                             {"Wieviel Schiffe wollen Sie nach", " 11 "},
                             {}},
         }) {
        SCOPED_TRACE(c.name);
        // Saved games enough to fill any list the file choice shows.
        for (int i = 0; i < 30; ++i)
            std::ofstream(dir_ / ("Rom" + std::to_string(10 + i) + ".sav")) << "x";
        ASSERT_NO_FATAL_FAILURE(newGame());
        std::string peeked;
        for (const auto& button : c.peek)
            peeked = clickAndWait(button);
        if (!c.peek.empty()) {
            session_->keys({"Escape"});
            session_->waitUntil([&](const std::string& s) { return s != peeked; });
        }
        for (const auto& button : c.way)
            clickAndWait(button);
        const std::string here = session_->waitForChange("");
        // Past the double-click time of the clicks on the way here.
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        std::vector<std::pair<int, int>> cells;
        for (const auto& text : c.clicked) {
            Found at = findOnScreen(here, text);
            if (at.row < 0)
                at = findOnScreen(peeked, text);
            ASSERT_GE(at.row, 0) << "no \"" << text << "\" on\n" << here << peeked;
            cells.emplace_back(at.row, at.col + 2);
        }
        if (!c.under.empty()) {
            std::istringstream rows(peeked);
            std::string row;
            for (int i = 0; i <= cells.front().first; ++i)
                std::getline(rows, row);
            ASSERT_NE(row.find(c.under), std::string::npos) << "nothing under the pointer:\n"
                                                            << peeked;
        }
        session_->clicks(cells);
        expectScreen(c.shown);
        // Long past the double-click time: whatever a press was to do is done.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const std::string after = session_->screen();
        for (const auto& text : c.shown)
            EXPECT_NE(after.find(text), std::string::npos) << after;
        for (const auto& text : c.notShown)
            EXPECT_EQ(after.find(text), std::string::npos) << after;
    }
}

} // namespace
} // namespace marvola::tui::testing
