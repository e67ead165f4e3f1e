// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/WarCalendar.h"

#include <string>

namespace marvola {

// Looks the year up in the war table and copies the enemy found into the state; a year outside the
// periods clears the name.
std::optional<std::string_view> enemyForYear(int16_t year, bool afterChrist) {
    if (afterChrist)
        return std::nullopt;
    for (const WarPeriod& period : warCalendar) {
        // Years v.Chr. count down, so `from` is the larger number.
        if (year <= period.from && year >= period.to)
            return period.enemy;
    }
    return std::nullopt;
}

void updateEnemy(GameState& state) {
    if (auto enemy = enemyForYear(state.year, state.afterChrist))
        state.enemyName = std::string(*enemy);
    else
        state.enemyName.reset();
}

} // namespace marvola
