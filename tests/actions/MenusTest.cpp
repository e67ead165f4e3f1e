#include "ActionFixture.h"
#include "actions/Launchers.h"

namespace marvola {
namespace {

using testing::ActionTest;

TEST_F(ActionTest, TheTradeMenuReachesEveryDealAndComesBack) {
    state.money = 2000000;
    ui.in("HANDEL")
        .click(103)
        .in("LANDKAUF")
        .click('1')
        .click(1101)
        .click(1102)
        .in("HANDEL")
        .click(104)
        .in("SKLAVENKAUF1")
        .close()
        .click(101)
        .in("SCHIFFE")
        .click(201)
        .in("SCHIFFEKAUF")
        .click('1')
        .click(1101)
        .click(1102)
        .in("SCHIFFE")
        .close() // closing the ships menu shows it again
        .in("SCHIFFE")
        .click(202)
        .in("HANDELSSCHIFFESENDEN")
        .click(1104)
        .click(203)
        .in("KSCHIFFESENDEN")
        .click(1111)
        .click(204) // back to the trade menu
        .in("HANDEL")
        .close();
    runTradeMenu(ctx);
    EXPECT_EQ(state.land, 1);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.money, 2000000 - 40 - 1000000);
    // After each of the 4 trade menus and its 3 deals; after 4 of the 5 ships
    // menus (not after "Zurück"); and once by the trade ships dialog itself.
    EXPECT_EQ(refreshes, 4 + 3 + 4 + 1);
    EXPECT_EQ(ui.opened.size(), 14u);
}

} // namespace
} // namespace marvola
