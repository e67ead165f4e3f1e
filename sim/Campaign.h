// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/Reports.h"

namespace marvola {

// Settles the war and the privateering of the year: losses, conquered land,
// captives, booty and captured ships are shown in the campaign report, then
// booked, and the survivors come home with the crews of the surviving
// privateers. The year turn calls it only when something was sent.
//
// The generator is seeded from the clock three times (before the loss rates,
// before the land gain, before the booty), so with a clock that stands still
// the later draws repeat the earlier ones. The land gain, the random part of
// the captives and the booty are 16-bit terms: each lies in 0..65535 however
// large the forces.
void resolveCampaign(GameState& state, Random& random, YearEndPresenter& presenter);

} // namespace marvola
