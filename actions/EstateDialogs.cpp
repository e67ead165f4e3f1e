#include "actions/EstateDialogs.h"

namespace marvola {

namespace {

constexpr DealTerms kSlaveTerms{64, "Sklaven wurden gekauft.", "Sklaven wurde verkauft.",
                                "Soviele Sklaven dienen nicht unter Ihnen.", true};
constexpr DealTerms kLandTerms{40, "Land wurden gekauft.", "Land wurde veräußert.",
                               "Soviele Morgen besitzen Sie nicht.", true};
constexpr DealTerms kShipTerms{1000000, "Schiffe wurden gekauft.", "Schiffe wurden verkauft.",
                               "Soviele Schiffe besitzen Sie nicht.", true};

} // namespace

SlavesDialog::SlavesDialog() : SoldiersDialog("SKLAVENKAUF1") {
    trade(stock, kSlaveTerms);
}

LandDialog::LandDialog() : SoldiersDialog("LANDKAUF") {
    trade(stock, kLandTerms);
}

ShipsDialog::ShipsDialog() : SoldiersDialog("SCHIFFEKAUF") {
    trade(stock, kShipTerms);
}

} // namespace marvola
