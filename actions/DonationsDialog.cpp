// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/DonationsDialog.h"

#include "resources/DonationIds.h"
#include <string>

namespace marvola {

using namespace ids::donations;
using ids::keypad::kAll;
using ids::keypad::kAmountField;

// Connects the donation window's buttons to donate. A radio button only remembers the recipient;
// the donate button reads the field, passes copies of the three totals and stores them again when
// the gift was accepted. The launcher fills the public fields beforehand and copies them back.
DonationsDialog::DonationsDialog() : KeypadDialog(kName) {
    handleActionAndBack();
    on(kClientsRadio, [this](ui::DialogView&) { recipient = Recipient::Clients; });
    on(kBuildingsRadio, [this](ui::DialogView&) { recipient = Recipient::Buildings; });
    on(kNobilityRadio, [this](ui::DialogView&) { recipient = Recipient::Nobility; });
    on(kAll, [this](ui::DialogView& view) { view.setText(kAmountField, std::to_string(money)); });
    on(kDonate, [this](ui::DialogView& view) {
        gift = readField(view).value;
        DonationTotals totals{clientDonations, buildingDonations, nobleBribes};
        if (donate(money, totals, recipient, gift)) {
            clientDonations = totals.clients;
            buildingDonations = totals.buildings;
            nobleBribes = totals.nobility;
            gift = 0;
        }
        // The field returns to 0 after a refusal too.
        resetKeypad(view);
    });
}

void DonationsDialog::setUp(ui::DialogView&) {
    // With no recipient chosen yet, donate refuses every gift.
    recipient = Recipient::None;
    gift = 0;
}

} // namespace marvola
