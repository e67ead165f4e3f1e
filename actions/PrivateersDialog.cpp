#include "actions/PrivateersDialog.h"

#include "actions/Deals.h"
#include "actions/Voyages.h"

namespace marvola {

namespace {
constexpr int kSend = 1110;
constexpr int kBackButton = 1111;
} // namespace

PrivateersDialog::PrivateersDialog() : KeypadDialog("KSCHIFFESENDEN") {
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
    endsWith(kBackButton);
}

} // namespace marvola
