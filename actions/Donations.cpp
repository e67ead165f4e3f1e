// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Donations.h"

#include "sim/Saturating.h"

namespace marvola {

// Books a gift under its recipient and takes it from the money. The money is reduced last, so a
// gift without a recipient returns before anything has changed, and the first test keeps the money
// from going negative.
bool donate(int32_t& money, DonationTotals& totals, Recipient recipient, int32_t gift) {
    if (gift <= 0 || gift > money)
        return false;
    switch (recipient) {
    case Recipient::Clients:
        addTo(totals.clients, gift);
        break;
    case Recipient::Buildings:
        addTo(totals.buildings, gift);
        break;
    case Recipient::Nobility:
        addTo(totals.nobility, gift);
        break;
    case Recipient::None:
        return false;
    }
    money -= gift;
    return true;
}

} // namespace marvola
