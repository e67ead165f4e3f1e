// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/PrivateersDialog.h"

#include "actions/Deals.h"
#include "actions/Voyages.h"
#include "resources/TradeIds.h"

namespace marvola {

using namespace ids::privateers;

// Carries out one privateer order on a copy of the dialog's four counts, which are written back
// only when sendPrivateers accepts it. The copy is filled by position, so its values must follow
// the member order of PrivateerFleet.
PrivateersDialog::PrivateersDialog() : KeypadDialog(kName) {
    on(kSend, [this](ui::DialogView& view) {
        const Amount read = readField(view);
        amount_ = read.value;
        PrivateerFleet fleet{soldiers, ships, slaves, privateerShips};
        if (sendPrivateers(fleet, orderSize(read.value))) {
            soldiers = fleet.soldiers;
            ships = fleet.ships;
            slaves = fleet.slaves;
            privateerShips = fleet.privateerShips;
        }
        view.end(kSend);
    });
    endsWith(kBack);
}

} // namespace marvola
