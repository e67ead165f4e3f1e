// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/EstateDialogs.h"

#include "resources/TradeIds.h"
#include "ui/Translate.h"

namespace marvola {

namespace {

// Sets up three purchase windows that differ only in their template, their terms and the field
// they trade. Each constructor names its template to SoldiersDialog and hands trade its own stock
// together with a price and the message texts. The launcher fills that stock from the game state
// and copies it back. The terms are constants at namespace scope and so outlive every dialog.
constexpr DealTerms kSlaveTerms{64, N_("Sklaven wurden gekauft."), N_("Sklaven wurde verkauft."),
                                N_("Soviele Sklaven dienen nicht unter Ihnen."), true};
constexpr DealTerms kLandTerms{40, N_("Land wurden gekauft."), N_("Land wurde veräußert."),
                               N_("Soviele Morgen besitzen Sie nicht."), true};
constexpr DealTerms kShipTerms{1000000, N_("Schiffe wurden gekauft."),
                               N_("Schiffe wurden verkauft."),
                               N_("Soviele Schiffe besitzen Sie nicht."), true};

} // namespace

SlavesDialog::SlavesDialog() : SoldiersDialog(ids::slaves_deal::kName) {
    // The stock member is already initialised when the constructor body runs, so it can be passed
    // here.
    trade(stock, kSlaveTerms);
}

LandDialog::LandDialog() : SoldiersDialog(ids::land_deal::kName) {
    trade(stock, kLandTerms);
}

ShipsDialog::ShipsDialog() : SoldiersDialog(ids::ships_deal::kName) {
    trade(stock, kShipTerms);
}

} // namespace marvola
