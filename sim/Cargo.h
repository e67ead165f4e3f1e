// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/Reports.h"

namespace marvola {

// What one trade ship brings home from each port, in the unit of the port's
// good (port i delivers good i + 1).
inline constexpr std::array<int32_t, kPortCount> kCargoPerShip{6000, 3000, 1500, 240, 120, 60, 60};

// The ships still under way deliver their cargo into the goods, 0 to 10 % of
// the slaves at home are lost, and the harvest report shows both together with
// `harvest` (which is only shown here). The report is shown every year.
void collectCargo(GameState& state, int32_t harvest, Random& random, YearEndPresenter& presenter);

} // namespace marvola
