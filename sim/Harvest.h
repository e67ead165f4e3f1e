// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace marvola {

// The year's harvest in Scheffel from the land and the slaves that work it.
// It peaks at about four slaves to three Morgen and turns negative when the
// slaves are about twice the land; past 15000 slaves or 20000 Morgen a flat
// rule takes over.
int32_t computeHarvest(int32_t land, int32_t slaves);

} // namespace marvola
