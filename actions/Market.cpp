// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Market.h"

#include "actions/Deals.h"
#include "sim/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace marvola {

namespace {

// Every shown price is a whole number of tenths.
int64_t tenthsOf(double shownPrice) {
    // Rounding instead of truncating absorbs the binary error of the multiplication, so a product
    // that lands just under a whole number still gives the right tenths.
    return std::llround(shownPrice * 10.0);
}

int64_t proceeds(int64_t units, double shownPrice) {
    // Counting in whole tenths keeps the product exact until the division drops the rest: 7 units
    // at 0.5 give 7 * 5 / 10 = 3.
    return units * tenthsOf(shownPrice) / 10;
}

} // namespace

std::array<double, kGoodsCount> drawPrices(Random& random) {
    random.seedFromClock();
    std::array<double, kGoodsCount> prices{};
    for (int i = 0; i < kGoodsCount; ++i) {
        const PriceRule& rule = kPriceRules[static_cast<std::size_t>(i)];
        double candidate = 0.0;
        // Draws are thrown away until one falls within the bounds. For the second rule, factor 2.5
        // with a lowest price of 1.5, the draw must be at least 0.6. A rule whose lowest price its
        // factor cannot reach would never leave this loop.
        do {
            candidate = random.real() * rule.factor;
        } while (candidate > rule.highest || candidate < rule.lowest);
        prices[static_cast<std::size_t>(i)] = candidate;
    }
    return prices;
}

void generatePrices(GameState& state, Random& random) {
    state.prices = drawPrices(random);
    state.pricesStale = false;
}

bool pricesNeeded(const GameState& state) {
    return state.pricesStale || !state.prices.has_value();
}

ShownPrice showPrice(int good, double price) {
    if (kPriceRules[static_cast<std::size_t>(good)].tenths) {
        // Text and value both come from the same tenths, so the sale is reckoned with what the
        // player saw: 2.46 becomes 25 tenths, shown as "2.5" and returned as 2.5.
        const auto tenths = static_cast<int64_t>(std::floor(price * 10.0 + 0.5));
        return {fmt::format("{:>5}", fmt::format("{}.{}", tenths / 10, tenths % 10)),
                static_cast<double>(tenths) / 10.0};
    }
    // Whole prices are cut, not rounded: 54.9 is shown and sold as 54.
    const double whole = std::trunc(price);
    return {fmt::format("{:>5}", static_cast<int64_t>(whole)), whole};
}

SaleResult sellGood(int32_t& money, int32_t& stock, int32_t amount, double shownPrice) {
    if (amount <= 0)
        return SaleResult::NotPositive;
    if (amount > stock)
        return SaleResult::MoreThanStock;
    // The sum with the treasury is formed in 64 bits and tested before either reference is
    // written, so a refused sale leaves money and stock as they were.
    const int64_t gain = proceeds(amount, shownPrice);
    if (money + gain > kTreasuryLimit)
        return SaleResult::TreasuryFull;
    stock -= amount;
    money = static_cast<int32_t>(money + gain);
    return SaleResult::Sold;
}

bool sellAllGoods(int32_t& money, std::array<int32_t, kGoodsCount>& stocks,
                  const std::array<double, kGoodsCount>& shownPrices) {
    int64_t total = 0;
    for (std::size_t i = 0; i < stocks.size(); ++i)
        total += proceeds(stocks[i], shownPrices[i]);
    if (money + total > kTreasuryLimit)
        return false;
    // A negative stock lowers the total, so the sum can fall below what 32 bits hold and is held
    // at INT32_MIN; the upper end was tested above.
    money = static_cast<int32_t>(std::max<int64_t>(money + total, INT32_MIN));
    stocks.fill(0);
    return true;
}

} // namespace marvola
