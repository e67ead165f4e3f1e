// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"
#include "ui/Translate.h"

#include <string_view>

namespace marvola {

// The price and the answers of one buy-and-sell dialog.
struct DealTerms {
    int32_t price;
    std::string_view bought;
    std::string_view sold;
    std::string_view tooMany;
    // Troops are dismissed without pay, and the field keeps the amount dismissed.
    bool salePays;
};

inline constexpr std::string_view kNotEnoughMoney = N_("Sie haben nicht genug Sesterzen.");

// "SOLDATENKAUF": hires soldiers at 250 Sesterzen and dismisses them. Also the
// base of every other buy-and-sell dialog, which trade their own stock instead.
class SoldiersDialog : public KeypadDialog {
  public:
    SoldiersDialog();

    int32_t money = 0;
    int32_t soldiers = 0;
    int32_t riders = 0;

  protected:
    explicit SoldiersDialog(std::string_view templateName);
    // Binds "Alle", the buy and the sell button to the given stock and terms.
    void trade(int32_t& stock, const DealTerms& terms);
};

// "REITERKAUF": the same for riders at 500 Sesterzen.
class RidersDialog final : public SoldiersDialog {
  public:
    RidersDialog();
};

} // namespace marvola
