// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActionFixture.h"
#include "actions/Launchers.h"
#include "resources/TradeIds.h"

namespace marvola {
namespace {

using namespace ids;
using namespace ids::goods_sale;
using testing::ActionTest;

// Plays the goods sale dialog by script, mostly through its own launcher and once by way of the
// trade menu. SetUp gives 100 Sesterzen and eight prices marked as current, so the dialog draws
// none unless a test marks them stale or removes them. The launcher plays the queued script
// against the same state, and the test reads money, stocks and prices afterwards. The last tests
// turn to when prices are drawn, where the clock matters because it seeds the draw.
constexpr int kField = keypad::kAmountField;

class GoodsSale : public ActionTest {
  protected:
    void SetUp() override {
        state.money = 100;
        state.pricesStale = false;
        // The order is that of the goods, Getreide to Elfenbein. The fractions show how prices are
        // displayed: 4.06 rounds to 4.1 among the first four goods, while 52.9 and 99.99 among the
        // last four are cut to 52 and 99.
        state.prices =
            std::array<double, kGoodsCount>{0.62, 2.44, 4.06, 8.5, 52.9, 99.99, 180.0, 219.5};
    }
};

TEST_F(GoodsSale, OpensOnGetreideAndSellsAtThePriceShown) {
    state.goods[Getreide] = 250;
    state.goods[Leinen] = 3;
    ui.in(trade_menu::kName)
        .click(trade_menu::kGoodsSale)
        .in(kName)
        .expect(kField, "")
        .expect(kQuestion, "Wieviel Getreide wollen Sie verkaufen ?")
        .expectChecked(kGetreideRadio)
        .expect(kGetreideStock, "250 Scheffel")
        .expect(kDattelnStock, "0 Pfund")
        .expect(kElfenbeinStock, "0 Stück")
        .expect(kGetreidePrice, "  0.6")
        .expect(kDattelnPrice, "  2.4")
        .expect(kSilberPrice, "  4.1")
        .expect(kGoldPrice, "  8.5")
        .expect(kLeinenPrice, "   52")
        .expect(kTeppichePrice, "   99")
        .expect(kPapyrusPrice, "  180")
        .expect(kElfenbeinPrice, "  219")
        .click(keypad::kDigit1)
        .click(keypad::kDigit0)
        .expect(kField, "10")
        .click(kSell)
        .expect(kStatus, "Getreide verkauft!")
        .expect(kGetreideStock, "240 Scheffel")
        .expect(kField, "0")
        .click(kLeinenRadio)
        .expect(kQuestion, "Wieviel Leinen wollen Sie verkaufen ?")
        .expect(kStatus, "")
        .type(kField, "3")
        .click(kSell)
        .expect(kStatus, "Leinen verkauft!")
        .click(kBack)
        .in(trade_menu::kName)
        .click(trade_menu::kBack);
    runTradeMenu(ctx);
    // Proceeds come from the displayed price: 3 Leinen at 52 give 156, where the stored 52.9 would
    // give 158 after cutting. Ten Getreide at 0.6 give the 6.
    EXPECT_EQ(state.money, 100 + 6 + 156);
    EXPECT_EQ(state.goods[Getreide], 240);
    EXPECT_EQ(state.goods[Leinen], 0);
    EXPECT_DOUBLE_EQ((*state.prices)[Getreide], 0.62); // the stored price keeps its precision
    EXPECT_EQ(refreshes, 3 + 2);                       // and at each of the 2 sales
}

// Each pass gives one good a stock of 5 and plays a separate dialog. Asking for 6 is refused and,
// unlike in the deal dialogs, puts the field back to 0. Once the stock is sold, both kAll and
// unreadable text end in the message for an empty store.
TEST_F(GoodsSale, EveryGoodAnswersWithItsOwnMessages) {
    constexpr int kRadios[] = {kGetreideRadio, kDattelnRadio,  kSilberRadio,  kGoldRadio,
                               kLeinenRadio,   kTeppicheRadio, kPapyrusRadio, kElfenbeinRadio};
    constexpr std::string_view kNames[] = {"Getreide", "Datteln",  "Silber",  "Gold",
                                           "Leinen",   "Teppiche", "Papyrus", "Elfenbein"};
    constexpr std::string_view kEmpty[] = {
        "Ihr Getreidespeicher ist leer!", "Ihr Dattelnlager ist leer!",
        "Ihr Silberlager ist leer!",      "Ihr Goldlager ist leer!",
        "Ihr Leinenlager ist leer!",      "Ihr Teppichlager ist leer!",
        "Ihr Papyruslager ist leer!",     "Ihr Elfenbeinlager ist leer!"};
    for (int i = 0; i < kGoodsCount; ++i) {
        SCOPED_TRACE(kNames[i]);
        state.goods = {};
        state.goods[static_cast<std::size_t>(i)] = 5;
        const std::string name(kNames[i]);
        const std::string tooMany = i == Teppiche ? "Soviele Teppiche besitzen Sie nicht!"
                                                  : "Soviel " + name + " besitzen Sie nicht!";
        ui.click(kRadios[i])
            .expect(kQuestion, "Wieviel " + name + " wollen Sie verkaufen ?")
            .type(kField, "6")
            .click(kSell)
            .expect(kStatus, tooMany)
            .expect(kField, "0")
            .click(keypad::kAll)
            .expect(kField, "5")
            .click(kSell)
            .expect(kStatus, name + " verkauft!")
            .click(keypad::kAll)
            .click(kSell)
            .expect(kStatus, std::string(kEmpty[i]))
            .type(kField, "abc")
            .click(kSell)
            .expect(kStatus, std::string(kEmpty[i]))
            .click(kBack);
        runGoodsSale(ctx);
        EXPECT_EQ(state.goods[static_cast<std::size_t>(i)], 0);
    }
}

// The typed 17 gives way to a text, yet the sale takes the whole stock. Three Getreide at 0.5 make
// 1.5, cut to 1, and three Gold at 7.5 make 22.5, cut to 22. The second sale finds nothing left
// and adds no money.
TEST_F(GoodsSale, AllGoodsAtOnceIgnoreTheField) {
    state.goods = {3, 0, 0, 3, 0, 0, 0, 0};
    state.prices = std::array<double, kGoodsCount>{0.5, 2, 4, 7.5, 50, 100, 200, 200};
    ui.type(kField, "17")
        .click(kAllGoodsRadio)
        .expect(kField, "Einfach alles!")
        .expect(kQuestion, "Sie verkaufen alles !")
        .click(keypad::kAll)
        .expect(kField, "A L L E S    ")
        .click(kSell)
        .expect(kStatus, "")
        .expect(kGetreideStock, "0 Scheffel")
        .click(kSell)
        .close();
    runGoodsSale(ctx);
    EXPECT_EQ(state.money, 100 + 1 + 22);
    EXPECT_EQ(state.goods, (std::array<int32_t, kGoodsCount>{}));
}

// An amount of zero or below gets the empty-store message even with a stock of 5. That is how the
// test sees that the eleventh character is left out, and that a minus sign is not dropped as it is
// in the deal dialogs.
TEST_F(GoodsSale, ReadsTenCharactersOfTheField) {
    state.goods[Getreide] = 5;
    ui.type(kField, "1234567890")
        .click(kSell)
        .expect(kStatus, "Soviel Getreide besitzen Sie nicht!")
        .type(kField, "00000000005")
        .click(kSell)
        .expect(kStatus, "Ihr Getreidespeicher ist leer!") // eleven characters: "0000000000"
        .type(kField, "-5")
        .click(kSell)
        .expect(kStatus, "Ihr Getreidespeicher ist leer!")
        .click(kBack);
    runGoodsSale(ctx);
    EXPECT_EQ(state.goods[Getreide], 5);
}

// Only 10 more Sesterzen fit, and the one Elfenbein would bring 219. Both ways of selling refuse,
// and a refusal keeps the stock.
TEST_F(GoodsSale, ASaleBeyondTheTreasuryIsRefused) {
    state.money = INT32_MAX - 10;
    state.goods = {0, 0, 0, 0, 0, 0, 0, 1};
    const char* const kFull = "Mehr Geld kann Ihre Schatzkammer nicht fassen!";
    ui.click(kElfenbeinRadio)
        .type(kField, "1")
        .click(kSell)
        .expect(kStatus, kFull)
        .expect(kElfenbeinStock, "1 Stück")
        .click(kAllGoodsRadio)
        .click(kSell)
        .expect(kStatus, kFull)
        .click(kBack);
    runGoodsSale(ctx);
    EXPECT_EQ(state.money, INT32_MAX - 10);
    EXPECT_EQ(state.goods[Elfenbein], 1);
}

TEST_F(GoodsSale, PricesAreDrawnOncePerYear) {
    state.pricesStale = true;
    ui.click(kBack).click(kBack);
    runGoodsSale(ctx);
    ASSERT_TRUE(state.prices);
    EXPECT_FALSE(state.pricesStale);
    const auto first = *state.prices;
    // Moving the clock changes the seed, so a second draw would show up as other prices; the
    // equality below proves there was none. The inequality at the end needs this step too, since
    // an unmoved clock would draw the same prices again.
    clock.now += 1234;
    runGoodsSale(ctx);
    EXPECT_EQ(*state.prices, first);
    // A year end marks them stale; the next opening draws anew.
    state.pricesStale = true;
    ui.click(kBack);
    runGoodsSale(ctx);
    EXPECT_NE(*state.prices, first);
}

TEST_F(GoodsSale, ALoadedGameWithCurrentPricesButNoneDrawnGetsThem) {
    state.pricesStale = false;
    state.prices.reset();
    ui.click(kBack);
    runGoodsSale(ctx);
    ASSERT_TRUE(state.prices);
    // Missing prices are drawn even though the flag calls them current. Zeros merely filled in
    // would fail the bound of 0.35.
    for (std::size_t i = 0; i < kGoodsCount; ++i)
        EXPECT_GE((*state.prices)[i], 0.35);
}

} // namespace
} // namespace marvola
