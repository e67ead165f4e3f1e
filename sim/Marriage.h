// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/GameState.h"
#include "sim/Reports.h"

namespace marvola {

// Books the wedding whose bride the year turn drew (outcome 0, 1 or 2) and
// returns the wedding report. The effect is booked at once, before the report
// is shown. An outcome outside 0..2 books nothing and gives an empty text.
MarriageReport arrangeMarriage(GameState& state, int outcome);

} // namespace marvola
