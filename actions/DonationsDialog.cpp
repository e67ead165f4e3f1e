#include "actions/DonationsDialog.h"

#include <string>

namespace marvola {

using namespace keypad_ids;

DonationsDialog::DonationsDialog() : KeypadDialog("ABGABEN") {
    on(103, [this](ui::DialogView&) { recipient = Recipient::Clients; });
    on(104, [this](ui::DialogView&) { recipient = Recipient::Buildings; });
    on(105, [this](ui::DialogView&) { recipient = Recipient::Nobility; });
    on(kAll, [this](ui::DialogView& view) { view.setText(kAmountField, std::to_string(money)); });
    on(kAction, [this](ui::DialogView& view) {
        gift = readField(view).value;
        DonationTotals totals{clientDonations, buildingDonations, nobleBribes};
        if (donate(money, totals, recipient, gift)) {
            clientDonations = totals.clients;
            buildingDonations = totals.buildings;
            nobleBribes = totals.nobility;
            gift = 0;
        }
        resetKeypad(view);
    });
}

void DonationsDialog::setUp(ui::DialogView&) {
    recipient = Recipient::None;
    gift = 0;
}

} // namespace marvola
