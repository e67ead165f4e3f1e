// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionFixture.h"
#include "actions/Launchers.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"

namespace marvola {
namespace {

using namespace ids::deal;
using ids::keypad::kAll;
using ids::keypad::kBack;
using testing::ActionTest;

// Runs the dialogs for slaves, land, ships, soldiers and riders through scripted input. A test
// first queues clicks, typed text and expected control texts on ui, then calls the launcher with
// ctx, which plays them against the same state the test set up. One table feeds the four shared
// tests, so a difference between the dialogs has to be a column there. Two closing tests cover a
// full treasury with ships and the length of the amount field with soldiers.
constexpr int kField = ids::keypad::kAmountField;
constexpr std::string_view kPoor = "Sie haben nicht genug Sesterzen.";

// One of the five buy-and-sell dialogs, as its launcher runs it.
struct DealCase {
    std::string_view name;
    void (*run)(ActionContext&);
    int32_t GameState::*field;
    int32_t price;
    std::string_view bought;
    std::string_view sold;
    std::string_view tooMany;
    // False for soldiers and riders, whose dismissal brings no money and leaves the typed amount
    // in the field; a paying sale puts the field back to 0.
    bool salePays;
};

const DealCase kCases[] = {
    {ids::slaves_deal::kName, runSlavesDialog, &GameState::slaves, 64, "Sklaven wurden gekauft.",
     "Sklaven wurde verkauft.", "Soviele Sklaven dienen nicht unter Ihnen.", true},
    {ids::land_deal::kName, runLandDialog, &GameState::land, 40, "Land wurden gekauft.",
     "Land wurde veräußert.", "Soviele Morgen besitzen Sie nicht.", true},
    {ids::ships_deal::kName, runShipsDialog, &GameState::ships, 1000000, "Schiffe wurden gekauft.",
     "Schiffe wurden verkauft.", "Soviele Schiffe besitzen Sie nicht.", true},
    {ids::soldiers_deal::kName, runSoldiersDialog, &GameState::soldiers, 250,
     "Soldaten wurden eingestellt.", "Soldaten wurden entlassen.",
     "Soviele Soldaten stehen nicht in Ihrem Dienst.", false},
    {ids::riders_deal::kName, runRidersDialog, &GameState::riders, 500,
     "Reiter wurden eingestellt.", "Reiter wurden entlassen.",
     "Soviele Reiter stehen nicht in Ihrem Dienst.", false},
};

void PrintTo(const DealCase& c, std::ostream* os) {
    *os << c.name;
}

class DealDialog : public ActionTest, public ::testing::WithParamInterface<DealCase> {
  protected:
    const DealCase& deal() const { return GetParam(); }
    int32_t& stock() { return state.*(deal().field); }
    std::string s(std::string_view v) const { return std::string(v); }
};

// With a price of 64 the money goes from 640 to 320 after buying 5 and to 0 after the next 5,
// while the stock goes 4, 9, 14 and, after selling 3, 11. Refused orders leave the typed amount in
// the field and change neither number.
TEST_P(DealDialog, BuysAndSellsUntilClosedAnyWay) {
    const int32_t p = deal().price;
    state.money = 10 * p;
    stock() = 4;
    ui.in(deal().name)
        .expect(kField, "")
        .expect(kStatus, "")
        .click(ids::keypad::kDigit5)
        .click(kBuy)
        .expect(kStatus, s(deal().bought))
        .expect(kField, "0")
        // The estate beneath shows the deal at once, the dialog still open.
        .check([&](const ui::DialogWindow&) {
            EXPECT_EQ(stock(), 4 + 5);
            EXPECT_EQ(state.money, 5 * p);
            EXPECT_EQ(refreshes, 1);
        })
        .type(kField, "6") // one more than the money left
        .click(kBuy)
        .expect(kStatus, s(kPoor))
        .expect(kField, "6")
        .type(kField, "-5") // the sign is dropped
        .click(kBuy)
        .expect(kStatus, s(deal().bought))
        .type(kField, "15") // one more than the stock
        .click(kSell)
        .expect(kStatus, s(deal().tooMany))
        .expect(kField, "15")
        .type(kField, "3")
        .click(kSell)
        .expect(kStatus, s(deal().sold))
        .expect(kField, deal().salePays ? "0" : "3")
        .close();
    deal().run(ctx);
    EXPECT_EQ(stock(), 4 + 5 + 5 - 3);
    EXPECT_EQ(state.money, deal().salePays ? 3 * p : 0);
}

// Text counts as an order of zero, which costs nothing and succeeds, so both success messages
// appear although no number moves.
TEST_P(DealDialog, NothingIsTradedForZeroOrForText) {
    state.money = 1000;
    stock() = 2;
    ui.type(kField, "abc")
        .click(kBuy)
        .expect(kStatus, s(deal().bought))
        .click(kSell)
        .expect(kStatus, s(deal().sold))
        .click(kBack);
    deal().run(ctx);
    EXPECT_EQ(state.money, 1000);
    EXPECT_EQ(stock(), 2);
}

// An order of zero fails here, since its cost of 0 is more than the -1 in hand. Pressing kAll
// replaces the 7 with the whole stock of 10; for slaves the sale then leaves 10 * 64 - 1 = 639.
TEST_P(DealDialog, AllSellsTheWholeStockAndDebtBuysNothing) {
    state.money = -1;
    stock() = 10;
    ui.type(kField, "0")
        .click(kBuy)
        .expect(kStatus, s(kPoor))
        .click(ids::keypad::kDigit7)
        .click(kAll)
        .expect(kField, "10")
        .click(kSell)
        .expect(kStatus, s(deal().sold))
        .click(kBack);
    deal().run(ctx);
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(state.money, deal().salePays ? 10 * deal().price - 1 : -1);
}

// Hexadecimal 80000000 is 2147483648, one more than int32_t can hold. Unreadable text would count
// as zero and report a purchase, so the refusal also shows that the field was read as a number.
TEST_P(DealDialog, AnOrderBeyondEveryFortuneIsRefused) {
    state.money = INT32_MAX;
    ui.type(kField, "$80000000").click(kBuy).expect(kStatus, s(kPoor)).click(kBack);
    deal().run(ctx);
    EXPECT_EQ(stock(), 0);
    EXPECT_EQ(state.money, INT32_MAX);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DealDialog, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, SellingBackBeyondTheTreasuryIsRefused) {
    // One ship sells for 1000000, which would pass INT32_MAX by exactly 1.
    state.money = INT32_MAX - 999999;
    state.ships = 1;
    ui.click(kAll)
        .click(kSell)
        .expect(kStatus, "Mehr Geld kann Ihre Schatzkammer nicht fassen!")
        .expect(kField, "1")
        .click(kBack);
    runShipsDialog(ctx);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.money, INT32_MAX - 999999);
}

TEST_F(ActionTest, TheAmountFieldReadsNineCharacters) {
    // The first nine characters give 123456789, which 200000000 soldiers cover; all ten would give
    // 1234567890 and be refused.
    state.soldiers = 200000000;
    ui.type(kField, "1234567890")
        .click(kSell)
        .expect(kStatus, "Soldaten wurden entlassen.")
        .expect(kField, "1234567890")
        .click(kBack);
    runSoldiersDialog(ctx);
    EXPECT_EQ(state.soldiers, 200000000 - 123456789);
}

} // namespace
} // namespace marvola
