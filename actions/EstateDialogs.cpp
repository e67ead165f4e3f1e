// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/EstateDialogs.h"

#include "resources/TradeIds.h"

namespace marvola {

namespace {

constexpr DealTerms kSlaveTerms{64, "Sklaven wurden gekauft.", "Sklaven wurde verkauft.",
                                "Soviele Sklaven dienen nicht unter Ihnen.", true};
constexpr DealTerms kLandTerms{40, "Land wurden gekauft.", "Land wurde veräußert.",
                               "Soviele Morgen besitzen Sie nicht.", true};
constexpr DealTerms kShipTerms{1000000, "Schiffe wurden gekauft.", "Schiffe wurden verkauft.",
                               "Soviele Schiffe besitzen Sie nicht.", true};

} // namespace

SlavesDialog::SlavesDialog() : SoldiersDialog(ids::slaves_deal::kName) {
    trade(stock, kSlaveTerms);
}

LandDialog::LandDialog() : SoldiersDialog(ids::land_deal::kName) {
    trade(stock, kLandTerms);
}

ShipsDialog::ShipsDialog() : SoldiersDialog(ids::ships_deal::kName) {
    trade(stock, kShipTerms);
}

} // namespace marvola
