// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Voyages.h"

#include "sim/Saturating.h"

namespace marvola {

// Checks voyage orders against the stocks at home and moves the stocks. For trade these are two
// steps: equip does not test anything, so canEquip must have accepted the same number first.
// sendPrivateers does both in one call and changes nothing when it refuses.
bool canEquip(const TradeFleet& home, int64_t ships) {
    return ships <= home.ships && ships * kTradeSoldiersPerShip <= home.soldiers &&
           ships * kTradeSlavesPerShip <= home.slaves && ships * kGrainPerShip <= home.grain;
}

void equip(TradeFleet& home, int64_t ships) {
    subtractFrom(home.ships, ships);
    subtractFrom(home.soldiers, ships * kTradeSoldiersPerShip);
    subtractFrom(home.slaves, ships * kTradeSlavesPerShip);
    subtractFrom(home.grain, ships * kGrainPerShip);
}

bool sendPrivateers(PrivateerFleet& fleet, int64_t ships) {
    // Three ships need 600 soldiers and another 600 slaves, not 600 heads in total.
    const int64_t crew = ships * kPrivateerCrewPerShip;
    if (ships > fleet.ships || crew > fleet.soldiers || crew > fleet.slaves)
        return false;
    subtractFrom(fleet.ships, ships);
    addTo(fleet.privateerShips, ships);
    subtractFrom(fleet.soldiers, crew);
    subtractFrom(fleet.slaves, crew);
    return true;
}

} // namespace marvola
