// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/Reports.h"

namespace marvola {

// Fortune of the year: seeds the generator from the clock, draws one of thirty
// events, turns the year's donations into popularity and standing, levies the
// tax of a tenth and shows the event report. Land and money that the event
// takes are booked only after the player closed the report; a lost trade ship
// leaves `tradeShips` then as well. `harvest` is reduced in place by the
// harvest events; `tradeShipsTotal` is the count of ships under way.
void rollYearlyEvent(GameState& state, int32_t& harvest, int32_t tradeShipsTotal, Random& random,
                     YearEndPresenter& presenter);

} // namespace marvola
