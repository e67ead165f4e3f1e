// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/Donations.h"
#include "actions/KeypadDialog.h"

namespace marvola {

// "ABGABEN": gifts to clients, public buildings or the nobility. Every refusal
// is silent.
class DonationsDialog final : public KeypadDialog {
  public:
    DonationsDialog();

    int32_t money = 0;
    int32_t gift = 0;
    int32_t clientDonations = 0;
    int32_t buildingDonations = 0;
    int32_t nobleBribes = 0;
    Recipient recipient = Recipient::None;

    void setUp(ui::DialogView& view) override;
};

} // namespace marvola
