// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Cargo.h"

#include "sim/Saturating.h"

#include <cmath>

namespace marvola {

void collectCargo(GameState& state, int32_t harvest, Random& random, YearEndPresenter& presenter) {
    HarvestReport report;
    report.harvest = harvest;
    for (int port = 0; port < kPortCount; ++port) {
        report.cargo[port] = satMul(state.tradeShips[port], kCargoPerShip[port]);
        addTo(state.goods[port + 1], report.cargo[port]);
    }

    // Drawn even when too few slaves are left for a loss to count.
    int32_t percent = random.below(11);
    // The share is taken of the exact product: a capped one would shrink the
    // loss of a very large household.
    const int64_t product = int64_t{percent} * state.slaves;
    int32_t loss = static_cast<int32_t>(std::trunc(static_cast<double>(product) / 100.0));
    if (state.slaves < 10) {
        percent = 0;
        loss = 0;
    }
    subtractFrom(state.slaves, loss);
    report.slaveLossPercent = static_cast<uint8_t>(percent);

    presenter.showHarvest(report);
}

} // namespace marvola
