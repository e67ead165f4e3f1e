// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Marriage.h"

#include "sim/Marked.h"
#include "sim/Saturating.h"

namespace marvola {

// Books one of three weddings into the state and returns its text: outcome 0 adds to
// nobleStanding, while 1 and 2 move money through the saturating helpers, so a dowry cannot
// overflow.
MarriageReport arrangeMarriage(GameState& state, int outcome) {
    switch (outcome) {
    case 0:
        state.nobleStanding += 5.0;
        return {
            N_("Ihre Frau ist die Tochter eines reichen Patriziers. Ihr Ansehen steigt um 5%.")};
    case 1:
        addTo(state.money, 3000000);
        return {N_("Ihre Frau ist die Tochter eines reichen Patriziers. Sie bekommen 3000000 "
                   "Sesterzen Mitgift.")};
    case 2:
        // The balance may go below zero: 1000000 becomes -4000000.
        subtractFrom(state.money, 5000000);
        return {N_("Ihre Frau stammt aus armen Verhältnissen. Um Sie zu heiraten zahlen Sie 5 Mio "
                   "Sesterzen and die Familie Ihrer Frau.")};
    default:
        return {};
    }
}

} // namespace marvola
