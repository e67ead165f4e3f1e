// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/HistoryWindow.h"
#include "OpenedDialogs.h"
#include "persist/HistoryFile.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "shell/game/MainWindow.h"
#include "shell/game/ReportDialog.h"
#include "tests/TestFolder.h"
#include "ui/Chart.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace marvola {
namespace {

namespace fs = std::filesystem;
using namespace ids::history_window;

// Keeps the words the game tells without stopping play.
class NoticeServices final : public ui::NullServices {
  public:
    std::vector<std::string> notices;
    void notice(std::string_view text) override { notices.emplace_back(text); }
};

// Thirteen year ends from 202 v.Chr. on, the fortune growing by a thousand a
// year and the popularity by a quarter.
History thirteenYears() {
    History h;
    GameState s;
    for (int i = 0; i < 13; ++i) {
        s.money = 1000 * i;
        s.popularity = 0.25 * i;
        h.append(recordOfYearEnd(static_cast<int16_t>(202 - i), false, s, {}));
    }
    return h;
}

// What a front end draws: the points of the figure picked, over every year of
// the chronicle whatever page the table shows.
TEST(HistoryWindow, TheChartShowsThePickedFigureOverAllYears) {
    const History history = thirteenYears();
    ui::NullServices services;
    HistoryWindow dialog(services, history);
    ui::DialogWindow window(*resources::findTemplate(kName), dialog);
    window.open();
    const ui::ChartSource* source = ui::chartSourceOf(window.dialog());
    ASSERT_NE(source, nullptr);
    const auto money = source->chartPoints(kChart);
    ASSERT_EQ(money.size(), 13u);
    EXPECT_EQ(money.front(), (ui::ChartPoint{"202 v.Chr", 0.0}));
    EXPECT_EQ(money.back(), (ui::ChartPoint{"190 v.Chr", 12000.0}));
    EXPECT_TRUE(source->chartPoints(kClose).empty());

    window.click(kFirstFigure + static_cast<int>(Figure::Popularity));
    window.click(kEarlier);
    EXPECT_EQ(window.find(kChart)->text, "Beliebtheit");
    EXPECT_EQ(window.text(kValueRow + 1, 20), "0.2500");
    const auto popularity = source->chartPoints(kChart);
    ASSERT_EQ(popularity.size(), 13u);
    EXPECT_EQ(popularity.back().value, 3.0);
    EXPECT_EQ(ui::chartSourceOf(ReportDialog("BILANZ1", {}, 800)), nullptr);
}

// A page button that goes grey hands the focus on; the other one stays usable.
TEST(HistoryWindow, PagingKeepsTheFocusOnAButtonThatWorks) {
    const History history = thirteenYears();
    ui::NullServices services;
    HistoryWindow dialog(services, history);
    ui::DialogWindow window(*resources::findTemplate(kName), dialog);
    window.open();
    EXPECT_EQ(dialog.firstRow(), 10u);
    EXPECT_FALSE(window.find(kLater)->enabled);
    window.click(kEarlier);
    EXPECT_EQ(dialog.firstRow(), 0u);
    EXPECT_FALSE(window.find(kEarlier)->enabled);
    const auto focus = window.takeFocusRequest();
    ASSERT_TRUE(focus);
    EXPECT_EQ(window.controls()[static_cast<std::size_t>(*focus)].tpl->id, kLater);
    window.click(kEarlier); // sent anyway: nothing moves
    EXPECT_EQ(dialog.firstRow(), 0u);
}

// Two years, the second of three reports; the table has a button for each.
History twoYearsOfReports() {
    History h;
    GameState s;
    h.append(recordOfYearEnd(202, false, s, {}));
    h.append(recordOfYearEnd(
        201, false, s,
        {{"BILANZ1", {{800, "a"}}}, {"BILANZ2", {{900, "b"}}}, {"BILANZ5", {{1000, "c"}}}}));
    return h;
}

TEST(HistoryWindow, OnlyTheYearsOnThePageHaveAReportsButton) {
    const History history = twoYearsOfReports();
    ui::NullServices services;
    HistoryWindow dialog(services, history);
    ui::DialogWindow window(*resources::findTemplate(kName), dialog);
    window.open();
    for (int r = 0; r < kRowCount; ++r) {
        SCOPED_TRACE(r);
        const ui::ControlState* button = window.find(kReportsRow + r);
        EXPECT_EQ(button->text, r < 2 ? "Berichte" : "");
        EXPECT_EQ(button->enabled, r == 1); // the first year closed without reports
    }
}

// Each report's button goes on to the next one; closing one (Esc, the close
// box) puts the rest away too, back to the chronicle.
TEST(HistoryWindow, ClosingAReportShownAgainClosesTheRestOfTheYear) {
    const History history = twoYearsOfReports();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string_view, int>> presses;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"every Weiter",
         {{"BILANZ1", ids::event::kContinue},
          {"BILANZ2", ids::harvest::kContinue},
          {"BILANZ5", ids::chronicle::kContinue}},
         {"BILANZ1", "BILANZ2", "BILANZ5"}},
        {"Esc on the first", {}, {"BILANZ1"}},
        {"Weiter, then Esc", {{"BILANZ1", ids::event::kContinue}}, {"BILANZ1", "BILANZ2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::OpenedDialogs services;
        for (const auto& [name, id] : c.presses)
            services.press(name, id);
        HistoryWindow dialog(services, history);
        ui::DialogWindow window(*resources::findTemplate(kName), dialog);
        window.open();
        window.click(kReportsRow + 1);
        std::vector<std::string> opened;
        for (const auto& seen : services.opened)
            opened.push_back(seen.name);
        EXPECT_EQ(opened, c.opened);
        EXPECT_FALSE(window.ended());
    }
}

class LoadedChronicle : public ::testing::Test {
  protected:
    void SetUp() override {
        game_.resetForNewGame("Gaius");
        game_.year = 189;
        ASSERT_EQ(persist::saveGameAndHistory(game_, thirteenYears(), dir_ / "rom.sav"),
                  persist::SaveResult::Saved);
    }

    // Loads the file into a main window that has a year of its own behind it.
    const History& load(const std::string& name) {
        window_.click(ids::main_window::kEndOfYear);
        EXPECT_EQ(mainWindow_.history().size(), 1u);
        mainWindow_.loadFrom((dir_ / name).string());
        return mainWindow_.history();
    }

    test_support::TestFolder folder_{"game-chronicle"};
    const fs::path& dir_ = folder_.path();
    GameState game_;
    NoticeServices services_;
    testing::FixedClock clock_;
    Random random_{clock_};
    MainWindow mainWindow_{services_, random_};
    ui::DialogWindow window_{*resources::findTemplate(ids::main_window::kName), mainWindow_};
};

TEST_F(LoadedChronicle, ItsOwnChronicleComesWithTheGame) {
    EXPECT_EQ(load("rom.sav"), thirteenYears());
    EXPECT_TRUE(services_.notices.empty());
}

TEST_F(LoadedChronicle, WithoutItsChronicleTheGameStartsANewOne) {
    fs::remove(dir_ / "rom.chronik");
    EXPECT_TRUE(load("rom.sav").empty());
    EXPECT_TRUE(services_.notices.empty());
}

TEST_F(LoadedChronicle, AnotherGamesChronicleIsLeftAside) {
    GameState other = game_;
    other.playerName = "Marcus";
    ASSERT_EQ(persist::saveGameAndHistory(other, thirteenYears(), dir_ / "other.sav"),
              persist::SaveResult::Saved);
    const auto bytesOf = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string others = bytesOf(dir_ / "other.chronik");
    fs::rename(dir_ / "other.chronik", dir_ / "rom.chronik");
    EXPECT_TRUE(load("rom.sav").empty());
    ASSERT_EQ(services_.notices.size(), 1u);
    EXPECT_EQ(services_.notices[0], kHistoryDamagedNotice);
    EXPECT_FALSE(fs::exists(dir_ / "rom.chronik"));
    EXPECT_EQ(bytesOf(dir_ / "rom.chronik.alt"), others);
}

TEST_F(LoadedChronicle, ADamagedChronicleIsToldOnceAndLeftAside) {
    std::ofstream(dir_ / "rom.chronik", std::ios::trunc) << "{\"version\":1,\"playerName\"";
    EXPECT_TRUE(load("rom.sav").empty());
    EXPECT_EQ(mainWindow_.state().playerName, "Gaius");
    EXPECT_EQ(mainWindow_.state().year, 189);
    EXPECT_TRUE(services_.errors.empty());
    ASSERT_EQ(services_.notices.size(), 1u);
    EXPECT_EQ(services_.notices[0], kHistoryDamagedNotice);
}

// A game that cannot be loaded keeps the game in play and its chronicle.
TEST_F(LoadedChronicle, AFileThatIsNoGameKeepsTheChronicleInPlay) {
    std::ofstream(dir_ / "none.sav") << "kein Spielstand";
    EXPECT_EQ(load("none.sav").size(), 1u);
}

} // namespace
} // namespace marvola
