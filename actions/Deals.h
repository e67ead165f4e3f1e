// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

#include "ui/Translate.h"

namespace marvola {

// Buying and selling at a fixed price per unit, and dismissing troops.
enum class DealResult { Done, NotEnoughMoney, NotEnoughStock, TreasuryFull };

// The money a sale may bring at most before the treasury overflows.
inline constexpr int64_t kTreasuryLimit = INT32_MAX;
// The answer to a sale refused for that reason.
inline constexpr std::string_view kTreasuryFull =
    N_("Mehr Geld kann Ihre Schatzkammer nicht fassen!");

// The quantity an order stands for: the entry without its sign. Kept in 64 bits,
// since the entry "-2147483648" has no positive 32-bit twin.
inline int64_t orderSize(int32_t entry) {
    return entry < 0 ? -int64_t{entry} : int64_t{entry};
}

// The cost is compared with the money in its exact value, so an order too large
// for 32 bits is simply unaffordable.
DealResult buy(int32_t& money, int32_t& stock, int64_t units, int32_t price);
// Pays back the full price; refused when the proceeds would not fit the treasury.
DealResult sellBack(int32_t& money, int32_t& stock, int64_t units, int32_t price);
// Lets troops go without pay.
DealResult dismiss(int32_t& stock, int64_t units);

} // namespace marvola
