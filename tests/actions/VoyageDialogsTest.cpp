#include "ActionFixture.h"
#include "actions/Launchers.h"

namespace marvola {
namespace {

using testing::ActionTest;

constexpr int kField = 1107;
constexpr int kStatus = 12;
constexpr int kDestination = 201;
constexpr int kSend = 1105;
constexpr int kBack = 1104;

class TradeVoyage : public ActionTest {
  protected:
    void equip(int32_t ships) {
        state.ships = ships;
        state.slaves = 200 * ships;
        state.soldiers = 50 * ships;
        state.goods[Getreide] = 10000 * ships;
    }
};

TEST_F(TradeVoyage, ShipsSentCollectPerPortUntilTheDialogEnds) {
    equip(3);
    ui.in("HANDELSSCHIFFESENDEN")
        .check([](const ui::DialogWindow& w) { EXPECT_FALSE(w.find(1300)->enabled); })
        .click(107)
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
    EXPECT_EQ(refreshes, 1);
}

TEST_F(TradeVoyage, SeveralPortsInOneOpeningAndAgainLater) {
    equip(4);
    state.tradeShips[Antiochia] = 1;
    ui.click(106)
        .click('2')
        .click(kSend)
        .click(112)
        .expect(kStatus, "")
        .click('1')
        .click(kSend)
        .expect(kStatus, "Schiff wurde abgesendet !")
        .close();
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShips[Antiochia], 3);
    EXPECT_EQ(state.tradeShips[Karthago], 1);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.tradeShipsTotal(), 4);
}

TEST_F(TradeVoyage, TheSalonaeRadioButtonIsReachedThroughItsSharedId) {
    equip(1);
    ui.click(108)
        .expectChecked(108)
        .expect(kDestination, "Salonae entsenden ?")
        .click('1')
        .click(kSend)
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.tradeShips[Salonae], 1);
}

TEST_F(TradeVoyage, RefusalsAndThePortQuestion) {
    equip(3);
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
        .click(106)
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

    equip(1);
    state.soldiers = 49;
    ui.click(106)
        .click('1')
        .click(kSend)
        .expect(kStatus, "Schiff wurde nicht abgesendet !")
        .click(kBack);
    runTradeShipsDialog(ctx);
    EXPECT_EQ(state.ships, 1);
}

TEST_F(ActionTest, PrivateersLeaveWithTheirCrewsOrNotAtAll) {
    state.ships = 2;
    state.slaves = 400;
    state.soldiers = 399;
    ui.in("KSCHIFFESENDEN").click('2').click(1110); // closes, nothing changes
    runPrivateersDialog(ctx);
    EXPECT_EQ(state.privateerShips, 0);
    EXPECT_EQ(state.ships, 2);

    state.soldiers = 400;
    ui.type(kField, "-1").click(1110);
    runPrivateersDialog(ctx);
    ui.type(kField, "abc").click(1110);
    runPrivateersDialog(ctx);
    ui.click('1').click(1111);
    runPrivateersDialog(ctx);
    ui.click('1').close();
    runPrivateersDialog(ctx);
    ui.type(kField, "1").click(1110);
    runPrivateersDialog(ctx);
    EXPECT_EQ(state.privateerShips, 2);
    EXPECT_EQ(state.ships, 0);
    EXPECT_EQ(state.slaves, 0);
    EXPECT_EQ(state.soldiers, 0);
}

} // namespace
} // namespace marvola
