// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/GameState.h"

#include "sim/Marked.h"
#include "sim/Saturating.h"

#include <fmt/format.h>

namespace marvola {

// Resets the state and derives its ship total and year label. The reset overwrites the whole
// object, so what must survive is copied first; `name` must not view playerName, which is replaced
// before `name` is read.
void GameState::resetForNewGame(std::string_view name) {
    const bool dirty = gameDirty;
    const auto keptPrices = prices;
    *this = GameState{};
    gameDirty = dirty;
    prices = keptPrices;
    playerName = std::string(name);
    money = 4000;
    land = 100;
}

int32_t GameState::tradeShipsTotal() const {
    // Seven int32_t counts can add up past 32 bits.
    int64_t sum = 0;
    for (int32_t n : tradeShips)
        sum += n;
    return clampToInt32(sum);
}

std::string GameState::yearLabel() const {
    return yearLabelOf(year, afterChrist);
}

std::string yearLabelOf(int16_t year, bool afterChrist) {
    return fmt::format(fmt::runtime(afterChrist ? N_("{} n.Chr ") : N_("{} v.Chr ")), year);
}

} // namespace marvola
