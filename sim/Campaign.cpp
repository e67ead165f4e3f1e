// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Campaign.h"

#include "sim/Saturating.h"

#include <cmath>
#include <cstdint>

namespace marvola {
namespace {

// percent × count ÷ 100, rounded with halves away from zero; the product is
// exact, so that a huge army does not lose a capped share.
int32_t roundedShare(int32_t percent, int32_t count) {
    const int64_t product = int64_t{percent} * count;
    return static_cast<int32_t>(std::round(static_cast<double>(product) / 100.0));
}

// The 16-bit terms keep only the low 16 bits of every product and sum.
uint16_t wrap16(uint32_t value) {
    return static_cast<uint16_t>(value & 0xFFFFu);
}

// Random(riders) × 10 + Random(soldiers) × 5, the rider draw first.
uint16_t troopTerm(const GameState& state, Random& random) {
    const uint32_t riderDraw = random.below(state.ridersAtWar);
    const uint32_t soldierDraw = random.below(state.soldiersAtWar);
    return wrap16(wrap16(riderDraw * 10u) + wrap16(soldierDraw * 5u));
}

} // namespace

void resolveCampaign(GameState& state, Random& random, YearEndPresenter& presenter) {
    CampaignReport report;

    random.seedFromClock();
    int32_t soldierPercent = 0;
    int32_t riderPercent = 0;
    do {
        soldierPercent = random.below(40);
        riderPercent = random.below(40);
    } while (soldierPercent <= 5 || riderPercent <= 5);
    const int32_t privateerPercent = random.below(50);

    report.soldierLoss = roundedShare(soldierPercent, state.soldiersAtWar);
    subtractFrom(state.soldiersAtWar, report.soldierLoss);
    report.riderLoss = roundedShare(riderPercent, state.ridersAtWar);
    subtractFrom(state.ridersAtWar, report.riderLoss);
    report.privateerLoss = roundedShare(privateerPercent, state.privateerShips);
    subtractFrom(state.privateerShips, report.privateerLoss);

    random.seedFromClock();
    report.landGain = troopTerm(state, random);
    const uint16_t capturedByTroops = troopTerm(state, random);
    report.slavesCaptured = satAdd(satMul(state.privateerShips, 200), capturedByTroops);

    random.seedFromClock();
    const uint32_t privateerDraw = random.below(state.privateerShips);
    const uint32_t riderDraw = random.below(state.ridersAtWar);
    const uint32_t soldierDraw = random.below(state.soldiersAtWar);
    report.booty = wrap16(wrap16(privateerDraw * 5000u) + wrap16(riderDraw * 500u) +
                          wrap16(soldierDraw * 250u));
    report.shipsCaptured = random.below(state.privateerShips);

    presenter.showCampaign(report);

    addTo(state.land, report.landGain);
    addTo(state.slaves, report.slavesCaptured);
    addTo(state.money, report.booty);
    addTo(state.ships, report.shipsCaptured);

    addTo(state.ships, state.privateerShips);
    addTo(state.soldiers, state.soldiersAtWar);
    addTo(state.riders, state.ridersAtWar);
    // Every privateer sails with 200 slaves and 200 soldiers; those of sunk
    // ships are lost with them.
    addTo(state.slaves, satMul(state.privateerShips, 200));
    addTo(state.soldiers, satMul(state.privateerShips, 200));

    state.soldiersAtWar = 0;
    state.ridersAtWar = 0;
    state.privateerShips = 0;
}

} // namespace marvola
