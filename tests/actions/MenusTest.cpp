// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionFixture.h"
#include "actions/Launchers.h"
#include "resources/TradeIds.h"

namespace marvola {
namespace {

using namespace ids;
using testing::ActionTest;

TEST_F(ActionTest, TheTradeMenuReachesEveryDealAndComesBack) {
    state.money = 2000000;
    ui.in(trade_menu::kName)
        .click(trade_menu::kLand)
        .in(land_deal::kName)
        .click(keypad::kDigit1)
        .click(deal::kBuy)
        .click(keypad::kBack)
        .in(trade_menu::kName)
        .click(trade_menu::kSlaves)
        .in(slaves_deal::kName)
        .close()
        .click(trade_menu::kShips)
        .in(ships_menu::kName)
        .click(ships_menu::kShipsDeal)
        .in(ships_deal::kName)
        .click(keypad::kDigit1)
        .click(deal::kBuy)
        .click(keypad::kBack)
        .in(ships_menu::kName)
        .close() // closing the ships menu shows it again
        .in(ships_menu::kName)
        .click(ships_menu::kTradeShips)
        .in(trade_ships::kName)
        .click(trade_ships::kBack)
        .click(ships_menu::kPrivateers)
        .in(privateers::kName)
        .click(privateers::kBack)
        .click(ships_menu::kBack) // back to the trade menu
        .in(trade_menu::kName)
        .close();
    runTradeMenu(ctx);
    EXPECT_EQ(state.land, 1);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.money, 2000000 - 40 - 1000000);
    // After each of the 4 trade menus and its 3 deals; after 4 of the 5 ships
    // menus (not after "Zurück"); once by the trade ships dialog itself; and
    // at each of the 2 purchases, while their dialogs are open.
    EXPECT_EQ(refreshes, 4 + 3 + 4 + 1 + 2);
    EXPECT_EQ(ui.opened.size(), 14u);
}

} // namespace
} // namespace marvola
