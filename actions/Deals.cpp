// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Deals.h"

#include "sim/Saturating.h"

namespace marvola {

// Carries out deals on the caller's money and stock. Each function makes all its tests before the
// first change, so a refused deal leaves both as they were. The products are 64-bit: 2147483648
// units at 64 cost 137438953472, which 32 bits would cut to 0.
DealResult buy(int32_t& money, int32_t& stock, int64_t units, int32_t price) {
    const int64_t cost = units * price;
    if (cost > money)
        return DealResult::NotEnoughMoney;
    subtractFrom(money, cost);
    addTo(stock, units);
    return DealResult::Done;
}

DealResult sellBack(int32_t& money, int32_t& stock, int64_t units, int32_t price) {
    if (units > stock)
        return DealResult::NotEnoughStock;
    const int64_t proceeds = units * price;
    // Proceeds that bring the money exactly to the limit are still accepted.
    if (money + proceeds > kTreasuryLimit)
        return DealResult::TreasuryFull;
    subtractFrom(stock, units);
    addTo(money, proceeds);
    return DealResult::Done;
}

DealResult dismiss(int32_t& stock, int64_t units) {
    if (units > stock)
        return DealResult::NotEnoughStock;
    subtractFrom(stock, units);
    return DealResult::Done;
}

} // namespace marvola
