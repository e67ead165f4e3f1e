// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/MainWindow.h"
#include "OpenedDialogs.h"
#include "resources/MainWindowIds.h"
#include "resources/TradeIds.h"
#include "shell/platform/PictureWindow.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marvola {
namespace {

TEST(MainWindow, TitleAndNameAreCutToTheRoomOfTheWindow) {
    struct Case {
        const char* title;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {" Römer ", "Gaius", " Römer Gaius"},
        {" Römer ", "Abcdefghijk", " Römer Abcdefghij"},          // the name's first ten
        {" Volkstribun ", "Abcdefghij", " Volkstribun Abcdefgh"}, // 21 in all
        {" Imperator ", "", " Imperator "},
        {" Ädil ", "Jürgen", " Ädil Jürgen"}, // characters, not bytes
    };
    for (const auto& c : cases) {
        GameState s;
        s.rankTitle = c.title;
        s.playerName = c.name;
        EXPECT_EQ(titleAndName(s), c.shown) << c.title << c.name;
    }
}

// The trade ships dialog, reached from the main window, has the map picture
// behind its "Karte" command.
TEST(MainWindow, TheTradeShipsMapIsTheMapPicture) {
    using namespace ids;
    testing::OpenedDialogs services;
    services.press(trade_menu::kName, trade_menu::kShips)
        .press(ships_menu::kName, ships_menu::kTradeShips)
        .press(trade_ships::kName, trade_ships::kMap)
        .press(ships_menu::kName, ships_menu::kBack);
    testing::FixedClock clock;
    Random random(clock);
    MainWindow mainWindow(services, random);
    ui::DialogWindow window(*resources::findTemplate(main_window::kName), mainWindow);
    window.open();
    window.click(main_window::kTrade);
    EXPECT_TRUE(services.pressed());
    EXPECT_EQ(services.pictures, std::vector<std::string>{std::string(kMapPicture.name)});
}

// One Enter too many after the last report, the introduction of a new game or
// the file box of a load must open the trade menu, not end a year.
TEST(MainWindow, AfterAYearEndANewGameOrALoadTheFocusIsOnTrade) {
    using namespace ids;
    const std::filesystem::path saved = std::filesystem::path(MARVOLA_TEST_DATA) / "full.sav";
    for (const int command : {main_window::kEndOfYear, main_menu::kNew, main_menu::kLoad}) {
        ui::NullServices services;
        services.replies.textInput = ui::kOk;
        services.replies.text = "Gaius";
        services.replies.fileChoice = ui::kOk;
        services.replies.path = saved.string();
        testing::FixedClock clock;
        Random random(clock);
        MainWindow mainWindow(services, random);
        ui::DialogWindow window(*resources::findTemplate(main_window::kName), mainWindow);
        window.open();
        EXPECT_FALSE(window.takeFocusRequest());
        window.click(command);
        const auto focus = window.takeFocusRequest();
        ASSERT_TRUE(focus) << command;
        EXPECT_EQ(window.controls()[static_cast<std::size_t>(*focus)].tpl->id, main_window::kTrade)
            << command;
    }
}

} // namespace
} // namespace marvola
