// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/GameState.h"

#include <array>
#include <cstdint>
#include <string>

namespace marvola {

class Random;

// How the price of one good is drawn and shown.
struct PriceRule {
    double factor; // the draw in [0, 1) is scaled by it; 1 for Getreide
    double lowest; // accepted bounds, both inclusive
    double highest;
    bool tenths; // shown with one decimal, else as a whole number
};

inline constexpr std::array<PriceRule, kGoodsCount> kPriceRules{{
    {1.0, 0.35, 0.75, true},
    {2.5, 1.5, 2.5, true},
    {4.5, 3.5, 4.5, true},
    {8.5, 7.5, 8.5, true},
    {55.0, 45.0, 55.0, false},
    {110.0, 90.0, 110.0, false},
    {220.0, 180.0, 220.0, false},
    {220.0, 180.0, 220.0, false},
}};

// Seeds the generator from the clock and draws this year's eight prices.
std::array<double, kGoodsCount> drawPrices(Random& random);
// Draws the prices into the state and marks them current.
void generatePrices(GameState& state, Random& random);
// A game loaded with current prices before any were drawn in this run has none.
bool pricesNeeded(const GameState& state);

// A price as the sale shows it: right-aligned in five characters, with one
// decimal rounded half up or as its whole part; value is what the text says.
struct ShownPrice {
    std::string text;
    double value;
};
ShownPrice showPrice(int good, double price);

enum class SaleResult { Sold, NotPositive, MoreThanStock, TreasuryFull };

// Sells at a price as shown; the proceeds are cut to whole Sesterzen in exact
// decimal arithmetic.
SaleResult sellGood(int32_t& money, int32_t& stock, int32_t amount, double shownPrice);
// Sells every stock, each product cut separately. Returns false, and changes
// nothing, when the proceeds would not fit the treasury.
bool sellAllGoods(int32_t& money, std::array<int32_t, kGoodsCount>& stocks,
                  const std::array<double, kGoodsCount>& shownPrices);

} // namespace marvola
