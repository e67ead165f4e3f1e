// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace marvola {

enum class Recipient { None, Clients, Buildings, Nobility };

// This year's gifts, by recipient.
struct DonationTotals {
    int32_t clients = 0;
    int32_t buildings = 0;
    int32_t nobility = 0;
};

// Gives a positive gift that the money covers to the chosen recipient; any other
// gift changes nothing. Returns whether it was given.
bool donate(int32_t& money, DonationTotals& totals, Recipient recipient, int32_t gift);

} // namespace marvola
