// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionFixture.h"
#include "actions/Launchers.h"
#include "actions/TradeShipsDialog.h"
#include "resources/TradeIds.h"

namespace marvola {
namespace {

using namespace ids::trade_ships;
using testing::ActionTest;

// Plays queued player steps into the trade ship and privateer dialogs and compares what is left at
// home with what has sailed. A test fills state first, then queues its steps on ui, and only then
// calls the launcher, which takes the steps from the queue as the dialog runs. The last step of a
// script has to end the dialog, because runModal throws once the queue is empty.
constexpr int kField = ids::keypad::kAmountField;

class TradeVoyage : public ActionTest {
  protected:
    // Stocks for exactly this many trade ships at 200 slaves, 50 soldiers and 10000 Getreide each,
    // so that sending them all brings every stock to 0. It overwrites the stocks, so a test that
    // wants a shortage sets it afterwards.
    void equip(int32_t ships) {
        state.ships = ships;
        state.slaves = 200 * ships;
        state.soldiers = 50 * ships;
        state.goods[Getreide] = 10000 * ships;
    }
};

TEST_F(TradeVoyage, ShipsSentCollectPerPortUntilTheDialogEnds) {
    equip(3);
    ui.in(kName)
        .check([](const ui::DialogWindow& w) { EXPECT_FALSE(w.find(kMap)->enabled); })
        .click(kMassiliaRadio)
        .expect(kDestination, "Massilia entsenden ?")
        .type(kField, "3")
        .click(kSend)
        .expect(kStatus, "Schiffe wurden abgesendet !")
        .expect(kField, "0")
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShips[Massilia], 3);
    EXPECT_EQ(state.ships, 0);
    EXPECT_EQ(state.slaves, 0);
    EXPECT_EQ(state.soldiers, 0);
    EXPECT_EQ(state.goods[Getreide], 0);
    EXPECT_EQ(refreshes, 1 + 1); // and at the sending, the dialog still open
}

TEST_F(TradeVoyage, SeveralPortsInOneOpeningAndAgainLater) {
    equip(4);
    // One ship is there already, so the 2 sent now must be added to it: 1 + 2 = 3. With 1 more to
    // Karthago, 4 - 3 = 1 ship stays at home.
    state.tradeShips[Antiochia] = 1;
    ui.click(kAntiochiaRadio)
        .click(ids::keypad::kDigit2)
        .click(kSend)
        .click(kKarthagoRadio)
        .expect(kStatus, "")
        .click(ids::keypad::kDigit1)
        .click(kSend)
        .expect(kStatus, "Schiff wurde abgesendet !")
        .close();
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShips[Antiochia], 3);
    EXPECT_EQ(state.tradeShips[Karthago], 1);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.tradeShipsTotal(), 4);
}

// The click step fails unless the lookup by id yields an enabled button or radio, and the
// destination text then shows that the dialog took the id for this port.
TEST_F(TradeVoyage, TheSalonaeRadioButtonIsReachedThroughItsSharedId) {
    equip(1);
    ui.click(kSalonaeRadio)
        .expectChecked(kSalonaeRadio)
        .expect(kDestination, "Salonae entsenden ?")
        .click(ids::keypad::kDigit1)
        .click(kSend)
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShips[Salonae], 1);
}

TEST_F(TradeVoyage, RefusalsAndThePortQuestion) {
    equip(3);
    // One soldier short of the 3 x 50 that three ships need, yet enough for one ship.
    state.soldiers = 149;
    ui.click(kSend) // nothing typed: 0 ships, no port yet
        .expect(kStatus, "Sie müssen einen Ort auswählen !")
        .type(kField, "3")
        .click(kSend)
        .expect(kStatus, "Schiffe wuerden nicht abgesendet !") // the stocks come first
        .expect(kField, "0")
        .type(kField, "1")
        .click(kSend) // enough of everything, but no port
        .expect(kStatus, "Sie müssen einen Ort auswählen !")
        .click(kAntiochiaRadio)
        .type(kField, "abc")
        .click(kSend)
        .expect(kStatus, "")
        .expect(kField, "0")
        .type(kField, "-2")
        .click(kSend) // ignored without a word; the field keeps its text
        .expect(kStatus, "")
        .expect(kField, "-2")
        .type(kField, "429497") // 429497 x 10000 Scheffel wraps in 32 bits
        .click(kSend)
        .expect(kStatus, "Schiffe wuerden nicht abgesendet !")
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShipsTotal(), 0);
    EXPECT_EQ(state.ships, 3);
    EXPECT_EQ(state.soldiers, 149);

    // The same shortage for a single ship, 49 soldiers against 50, which has a message of its own
    // in the singular.
    equip(1);
    state.soldiers = 49;
    ui.click(kAntiochiaRadio)
        .click(ids::keypad::kDigit1)
        .click(kSend)
        .expect(kStatus, "Schiff wurde nicht abgesendet !")
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.ships, 1);
}

// "Karte" is created disabled and stays so; its command, should anything reach
// it, shows the map and leaves the dialog as it was.
TEST_F(TradeVoyage, TheMapCommandShowsTheMap) {
    equip(1);
    ui.click(kMassiliaRadio)
        .command(kMap)
        .expect(kDestination, "Massilia entsenden ?")
        .command(kMap)
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(mapsShown, 2);

    TradeShipsDialog withoutMap; // no map to show: nothing happens
    ui.command(kMap).click(kBack);
    // Run without the launcher, so the end code can be compared directly; the counter must stay at
    // the 2 maps of the first dialog.
    EXPECT_EQ(ui.runModal(withoutMap), kBack);
    EXPECT_EQ(mapsShown, 2);
}

// Here a ship takes 200 slaves and 200 soldiers. Send ends this dialog whether or not ships leave,
// so each attempt needs a run of its own.
TEST_F(ActionTest, PrivateersLeaveWithTheirCrewsOrNotAtAll) {
    state.ships = 2;
    state.slaves = 400;
    state.soldiers = 399;
    ui.in(ids::privateers::kName)
        .click(ids::keypad::kDigit2)
        .click(ids::privateers::kSend); // closes, nothing changes
    runPrivateersDialog(ctx);
    EXPECT_EQ(state.privateerShips, 0);
    EXPECT_EQ(state.ships, 2);

    // The one soldier more completes both crews. Of the five runs that follow, -1 counts as one
    // ship, abc as none, Back and closing drop the entry, and the last 1 takes the second ship: 2
    // in all, with nothing left at home.
    state.soldiers = 400;
    ui.type(kField, "-1").click(ids::privateers::kSend);
    runPrivateersDialog(ctx);
    ui.type(kField, "abc").click(ids::privateers::kSend);
    runPrivateersDialog(ctx);
    ui.click(ids::keypad::kDigit1).click(ids::privateers::kBack);
    runPrivateersDialog(ctx);
    ui.click(ids::keypad::kDigit1).close();
    runPrivateersDialog(ctx);
    ui.type(kField, "1").click(ids::privateers::kSend);
    runPrivateersDialog(ctx);
    EXPECT_EQ(state.privateerShips, 2);
    EXPECT_EQ(state.ships, 0);
    EXPECT_EQ(state.slaves, 0);
    EXPECT_EQ(state.soldiers, 0);
}

} // namespace
} // namespace marvola
