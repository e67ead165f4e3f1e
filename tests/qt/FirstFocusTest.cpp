// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the desktop game starts puts the first main window's focus on
// "Handel": a double Enter past the title picture opens the trade menu and
// nothing else, never a year end.
#include "QtTestSupport.h"
#include "persist/Autosave.h"
#include "persist/SavedGame.h"
#include "resources/MainWindowIds.h"
#include "resources/TradeIds.h"
#include "shell/qt/QtMain.h"
#include "sim/GameState.h"
#include "sim/History.h"
#include "sim/Random.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marvola::qt {
namespace {

using testing::asDialog;
using testing::Player;

// Plays the desktop game from its title picture to its exit, once for each kind of start, and
// records which control holds the focus. The answers to the expected windows are queued in a
// Player and run while playDesktop has control; what they store in local variables is checked
// after it returns. The state folder must be set before a hang-up save is written into it.
enum class Start { Fresh, CommandLine, HangupResumed };

struct StartCase {
    const char* name;
    Start start;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedClock final : public Clock {
  public:
    // A constant time gives seedFromClock the same seed in each run, so the random numbers repeat.
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

class FirstMainWindow : public ::testing::TestWithParam<StartCase> {};

TEST_P(FirstMainWindow, OpensOnTradeAndTwoEntersOpenOnlyTheTradeMenu) {
    const StartCase& c = GetParam();
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // Leaves the game of full.sav, marked as unsaved, as a hang-up save in the state folder for
    // the start below to offer.
    if (c.start == Start::HangupResumed) {
        GameState held;
        ASSERT_EQ(persist::loadGame(held, MARVOLA_TEST_DATA "/full.sav"),
                  persist::LoadResult::Loaded);
        held.gameDirty = true;
        ASSERT_FALSE(persist::saveHangup(held, History{}).lost());
    }
    // Stays -1 when no control has the focus or the main window's step never ran, and the check
    // against kTrade then fails.
    int focused = -1;
    QString shownName;
    Player player;
    // The offer of the kept game is taken.
    player.whenever("question", [](QWidget& w) { testing::click(w, QStringLiteral("OK")); });
    player.then("picture", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); })
        .then(std::string(ids::main_window::kName),
              [&](QWidget& w) {
                  auto& main = asDialog(w);
                  shownName = testing::shownText(main, ids::main_window::kTitleAndName);
                  const int i = main.focusedControl();
                  // focusedControl gives an index into the controls, negative for none, while the
                  // expectation is a template id.
                  focused =
                      i < 0 ? -1 : main.model().controls()[static_cast<std::size_t>(i)].tpl->id;
                  QWidget* keys = main.focusWidget() != nullptr ? main.focusWidget() : &w;
                  QTest::keyClick(keys, Qt::Key_Return);
              })
        .then(std::string(ids::trade_menu::kName),
              [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); })
        .then(std::string(ids::main_window::kName), [](QWidget& w) {
            // Leaving may ask first; the answer comes once asked.
            QTimer::singleShot(100, [] {
                // The timer is set before close(), so it can fire even if close() does not return
                // until the question is answered. When the game ends unasked, no question is
                // active and nothing is clicked.
                QWidget* asked = QApplication::activeModalWidget();
                if (asked != nullptr && asked->objectName() == QStringLiteral("question"))
                    testing::click(*asked, QStringLiteral("OK"));
            });
            w.close();
        });
    player.start();
    FixedClock clock;
    Random random(clock);
    random.seedFromClock();
    // Only the command line start passes a path; the resumed game has to come from the state
    // folder.
    EXPECT_EQ(playDesktop(random, c.start == Start::CommandLine ? MARVOLA_TEST_DATA "/full.sav"
                                                                : std::string()),
              0);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(focused, ids::main_window::kTrade);
    // full.sav is Jörg's game; a fresh start has none yet.
    EXPECT_EQ(shownName.contains(QString::fromUtf8("Jörg")), c.start != Start::Fresh)
        << shownName.toStdString();
    std::vector<std::string> windows;
    for (const std::string& name : player.seen())
        if (name != "question")
            windows.push_back(name);
    // The second MARVOLA is the main window after Escape has left the trade menu. The reports of a
    // year end would add names here and break the match.
    EXPECT_EQ(windows, (std::vector<std::string>{"picture", "MARVOLA", "HANDEL", "MARVOLA"}));
    qunsetenv("XDG_STATE_HOME");
}

INSTANTIATE_TEST_SUITE_P(Table, FirstMainWindow,
                         ::testing::Values(StartCase{"FreshStart", Start::Fresh},
                                           StartCase{"SavedGameOnTheCommandLine",
                                                     Start::CommandLine},
                                           StartCase{"HangupSaveTakenUp", Start::HangupResumed}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marvola::qt
