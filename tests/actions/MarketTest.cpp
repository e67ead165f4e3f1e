// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Market.h"
#include "QueuedDraws.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Checks how market prices are drawn and shown and how goods are sold, calling the functions
// directly without a dialog. The fixed clock matters because drawing seeds the generator from it,
// which makes the prices repeatable. QueuedDraws takes the place of the generator's real numbers
// where a test needs exact prices. The sale tests pass their prices in as plain numbers, so they
// depend on neither the clock nor a draw.
class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 1234567; }
};

TEST(Market, DrawsUntilEachPriceLiesWithinItsBounds) {
    FixedClock clock;
    Random random(clock);
    // A draw is scaled by a factor for the good, 2.5 for Datteln, and repeated until the price
    // lies within bounds that are themselves allowed. Getreide takes three draws, Datteln two and
    // the other six one each, eleven in all.
    testing::QueuedDraws draws{0.2, 0.8, 0.75, // Getreide: below, above, the upper bound
                               0.5, 0.6,       // Datteln: 1.25 and 1.5 (the lower bound)
                               0.9, 0.9, 0.9,  0.9, 0.9, 0.9};
    random.setOverride(&draws);
    GameState state;
    generatePrices(state, random);
    EXPECT_TRUE(draws.empty());
    EXPECT_FALSE(state.pricesStale);
    ASSERT_TRUE(state.prices);
    const auto& p = *state.prices;
    EXPECT_DOUBLE_EQ(p[Getreide], 0.75);
    EXPECT_DOUBLE_EQ(p[Datteln], 1.5);
    EXPECT_DOUBLE_EQ(p[Silber], 4.05);
    EXPECT_DOUBLE_EQ(p[Gold], 7.65);
    EXPECT_DOUBLE_EQ(p[Leinen], 49.5);
    EXPECT_DOUBLE_EQ(p[Teppiche], 99.0);
    EXPECT_DOUBLE_EQ(p[Papyrus], 198.0);
    EXPECT_DOUBLE_EQ(p[Elfenbein], 198.0);
    // The generator was seeded from the clock first.
    Random seeded(clock);
    seeded.seedFromClock();
    // The states match because the queue answered all the draws; one more would have moved the
    // generator on from its seed.
    EXPECT_EQ(random.state(), seeded.state());
}

TEST(Market, TheSameClockGivesTheSamePricesAllWithinBounds) {
    FixedClock clock;
    Random random(clock);
    const auto first = drawPrices(random);
    EXPECT_EQ(drawPrices(random), first);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_GE(first[i], kPriceRules[i].lowest);
        EXPECT_LE(first[i], kPriceRules[i].highest);
    }
}

TEST(Market, CurrentPricesOfALoadedGameStillNeedDrawing) {
    GameState state;
    state.pricesStale = false;
    EXPECT_TRUE(pricesNeeded(state));
    // Eight zero prices are enough here: what counts is that prices exist, not their values.
    state.prices.emplace();
    EXPECT_FALSE(pricesNeeded(state));
    state.pricesStale = true;
    EXPECT_TRUE(pricesNeeded(state));
}

TEST(Market, PricesAreShownRightAlignedInFiveCharacters) {
    struct Case {
        int good;
        double price;
        std::string_view text;
        double value;
    };
    // The first four goods round to one decimal, with the exact tie 0.25 going up to 0.3; the last
    // four are cut to whole numbers. The value has to match the text, since the dialog sells at
    // the price it shows.
    for (const Case c : {Case{Getreide, 0.62, "  0.6", 0.6}, Case{Getreide, 0.25, "  0.3", 0.3},
                         Case{Gold, 8.46, "  8.5", 8.5}, Case{Datteln, 1.5, "  1.5", 1.5},
                         Case{Leinen, 52.9, "   52", 52.0}, Case{Elfenbein, 219.99, "  219", 219.0},
                         Case{Teppiche, 110.0, "  110", 110.0}}) {
        const ShownPrice shown = showPrice(c.good, c.price);
        EXPECT_EQ(shown.text, c.text) << c.price;
        EXPECT_DOUBLE_EQ(shown.value, c.value) << c.price;
    }
}

TEST(Market, ASaleBringsTheWholeSesterzenOfThePriceShown) {
    struct Case {
        int32_t stock;
        int32_t amount;
        double price;
        SaleResult result;
        int32_t moneyAfter;
        int32_t stockAfter;
    };
    for (const Case c : {
             Case{250, 10, 0.6, SaleResult::Sold, 106, 240},
             Case{3, 3, 52.0, SaleResult::Sold, 256, 0},
             Case{90, 90, 0.7, SaleResult::Sold, 163, 0}, // 63 exactly, not 62.999...
             Case{3, 4, 52.0, SaleResult::MoreThanStock, 100, 3},
             Case{3, 0, 52.0, SaleResult::NotPositive, 100, 3},
             Case{3, -2, 52.0, SaleResult::NotPositive, 100, 3},
             Case{0, 0, 52.0, SaleResult::NotPositive, 100, 0},
         }) {
        int32_t money = 100;
        int32_t stock = c.stock;
        EXPECT_EQ(sellGood(money, stock, c.amount, c.price), c.result) << c.amount;
        EXPECT_EQ(money, c.moneyAfter) << c.amount;
        EXPECT_EQ(stock, c.stockAfter) << c.amount;
    }
}

TEST(Market, ASaleBeyondTheTreasuryIsRefused) {
    int32_t money = INT32_MAX - 100;
    int32_t stock = 1000;
    // Exactly filling the treasury is allowed: 2 at 50.0 bring the missing 100. After that even
    // the single Sesterz from 10 at 0.1 is refused.
    EXPECT_EQ(sellGood(money, stock, 2, 50.0), SaleResult::Sold);
    EXPECT_EQ(money, INT32_MAX);
    EXPECT_EQ(sellGood(money, stock, 10, 0.1), SaleResult::TreasuryFull);
    EXPECT_EQ(money, INT32_MAX);
    EXPECT_EQ(stock, 998);
    // Proceeds that alone exceed 32 bits.
    money = 0;
    stock = INT32_MAX;
    EXPECT_EQ(sellGood(money, stock, INT32_MAX, 220.0), SaleResult::TreasuryFull);
    EXPECT_EQ(stock, INT32_MAX);
}

TEST(Market, SellingAllGoodsCutsEachProductSeparately) {
    std::array<int32_t, kGoodsCount> stocks{3, 0, 0, 3, 0, 0, 0, 0};
    const std::array<double, kGoodsCount> prices{0.5, 2.5, 4.5, 7.5, 55, 110, 220, 220};
    int32_t money = 0;
    EXPECT_TRUE(sellAllGoods(money, stocks, prices));
    EXPECT_EQ(money, 23); // 1 + 22, not the 24 of the exact total
    EXPECT_EQ(stocks, (std::array<int32_t, kGoodsCount>{}));
    EXPECT_TRUE(sellAllGoods(money, stocks, prices));
    EXPECT_EQ(money, 23);

    // Ten million at 220 come to 2200000000, above INT32_MAX, so the sale is refused as a whole
    // and the stock stays.
    stocks = {0, 0, 0, 0, 0, 0, 0, 10000000};
    money = 1;
    EXPECT_FALSE(sellAllGoods(money, stocks, prices));
    EXPECT_EQ(money, 1);
    EXPECT_EQ(stocks[Elfenbein], 10000000);
}

} // namespace
} // namespace marvola
