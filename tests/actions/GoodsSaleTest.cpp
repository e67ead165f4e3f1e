#include "ActionFixture.h"
#include "actions/Launchers.h"

namespace marvola {
namespace {

using testing::ActionTest;

constexpr int kQuestion = 114;
constexpr int kStatus = 12;
constexpr int kField = 1107;
constexpr int kSell = 1301;
constexpr int kBack = 1300;

class GoodsSale : public ActionTest {
  protected:
    void SetUp() override {
        state.money = 100;
        state.pricesStale = false;
        state.prices =
            std::array<double, kGoodsCount>{0.62, 2.44, 4.06, 8.5, 52.9, 99.99, 180.0, 219.5};
    }
};

TEST_F(GoodsSale, OpensOnGetreideAndSellsAtThePriceShown) {
    state.goods[Getreide] = 250;
    state.goods[Leinen] = 3;
    ui.in("HANDEL")
        .click(102)
        .in("VERKAUF")
        .expect(kField, "")
        .expect(kQuestion, "Wieviel Getreide wollen Sie verkaufen ?")
        .expectChecked(102)
        .expect(19, "250 Scheffel")
        .expect(14, "0 Pfund")
        .expect(31, "0 Stück")
        .expect(15, "  0.6")
        .expect(18, "  2.4")
        .expect(16, "  4.1")
        .expect(20, "  8.5")
        .expect(22, "   52")
        .expect(26, "   99")
        .expect(28, "  180")
        .expect(30, "  219")
        .click('1')
        .click('0')
        .expect(kField, "10")
        .click(kSell)
        .expect(kStatus, "Getreide verkauft!")
        .expect(19, "240 Scheffel")
        .expect(kField, "0")
        .click(106)
        .expect(kQuestion, "Wieviel Leinen wollen Sie verkaufen ?")
        .expect(kStatus, "")
        .type(kField, "3")
        .click(kSell)
        .expect(kStatus, "Leinen verkauft!")
        .click(kBack)
        .in("HANDEL")
        .click(105);
    runTradeMenu(ctx);
    EXPECT_EQ(state.money, 100 + 6 + 156);
    EXPECT_EQ(state.goods[Getreide], 240);
    EXPECT_EQ(state.goods[Leinen], 0);
    EXPECT_DOUBLE_EQ((*state.prices)[Getreide], 0.62); // the stored price keeps its precision
    EXPECT_EQ(refreshes, 3);
}

TEST_F(GoodsSale, EveryGoodAnswersWithItsOwnMessages) {
    constexpr int kRadios[] = {102, 103, 104, 105, 106, 108, 109, 110};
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
            .click(10)
            .expect(kField, "5")
            .click(kSell)
            .expect(kStatus, name + " verkauft!")
            .click(10)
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

TEST_F(GoodsSale, AllGoodsAtOnceIgnoreTheField) {
    state.goods = {3, 0, 0, 3, 0, 0, 0, 0};
    state.prices = std::array<double, kGoodsCount>{0.5, 2, 4, 7.5, 50, 100, 200, 200};
    ui.type(kField, "17")
        .click(13)
        .expect(kField, "Einfach alles!")
        .expect(kQuestion, "Sie verkaufen alles !")
        .click(10)
        .expect(kField, "A L L E S    ")
        .click(kSell)
        .expect(kStatus, "")
        .expect(19, "0 Scheffel")
        .click(kSell)
        .close();
    runGoodsSale(ctx);
    EXPECT_EQ(state.money, 100 + 1 + 22);
    EXPECT_EQ(state.goods, (std::array<int32_t, kGoodsCount>{}));
}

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

TEST_F(GoodsSale, ASaleBeyondTheTreasuryIsRefused) {
    state.money = INT32_MAX - 10;
    state.goods = {0, 0, 0, 0, 0, 0, 0, 1};
    const char* const kFull = "Mehr Geld kann Ihre Schatzkammer nicht fassen!";
    ui.click(110)
        .type(kField, "1")
        .click(kSell)
        .expect(kStatus, kFull)
        .expect(31, "1 Stück")
        .click(13)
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
    for (std::size_t i = 0; i < kGoodsCount; ++i)
        EXPECT_GE((*state.prices)[i], 0.35);
}

} // namespace
} // namespace marvola
