// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/YearlyEvent.h"

#include "sim/Marked.h"
#include "sim/Saturating.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace marvola {
namespace {

// Draws the year's event and settles it in two stages. applyEvent() works out the losses from a
// state it cannot change, reduces just the harvest in place and hands the rest back in an Outcome.
// rollYearlyEvent() then turns donations into gains, takes the tax, shows the report and books the
// Outcome. The caller's tradeShipsTotal has to agree with state.tradeShips: the count decides
// whether a ship is lost, the array is what gives it up.
constexpr std::string_view kNothing = N_("Nichts passiert in diesem Jahr!");
// Said by the ship events when no ship is under way; note the full stop.
constexpr std::string_view kNothingAtSea = N_("Nichts passiert in diesem Jahr.");

// Ports in the order in which a lost ship is taken from them.
constexpr std::array<int, kPortCount> kShipLossOrder{Karthago,  Alexandria, NovaKarthago, Massilia,
                                                     Antiochia, Salonae,    Byzantium};

// Rounds towards zero on both sides: 7 / 4 gives 1 and -7 / 4 gives -1.
int32_t truncQuotient(int32_t value, double divisor) {
    return static_cast<int32_t>(std::trunc(static_cast<double>(value) / divisor));
}

// |Trunc(value / divisor)|; the divisors are at least 2, so this always fits.
int32_t absQuotient(int32_t value, double divisor) {
    // A debt yields a positive amount too, so a tax or money event deepens it: -100 with divisor
    // 10 gives 10, and the balance ends at -110.
    return std::abs(truncQuotient(value, divisor));
}

// Losses still to be booked once the report is closed. The harvest has no field here because it is
// already reduced by then.
struct Outcome {
    std::string message;
    int32_t landLoss = 0;
    int32_t moneyLoss = 0;
    bool shipLost = false;
};

Outcome applyEvent(int event, const GameState& state, int32_t& harvest, int32_t tradeShipsTotal) {
    Outcome out;
    auto loseQuarterOfHarvest = [&](std::string_view text) {
        // The loss is rounded down, not the remainder: a harvest of 10 loses 2 and keeps 8.
        harvest -= truncQuotient(harvest, 4.0);
        out.message = text;
    };
    auto loseShip = [&](std::string_view text) {
        out.shipLost = tradeShipsTotal != 0;
        out.message = out.shipLost ? text : kNothingAtSea;
    };
    auto loseMoney = [&](double divisor, std::string_view text) {
        out.moneyLoss = absQuotient(state.money, divisor);
        // Amounts of 0 and 1 are dropped and the year reads as uneventful. With divisor 20, money
        // of 39 gives 1 and costs nothing, while 40 gives 2 and is charged.
        if (out.moneyLoss < 2) {
            out.moneyLoss = 0;
            out.message = kNothing;
        } else {
            // The text arrives as a parameter, so its format cannot be checked at compile time and
            // needs fmt::runtime. Each text passed in must hold one placeholder for the amount.
            out.message = fmt::format(fmt::runtime(text), out.moneyLoss);
        }
    };

    switch (event) {
    case 0:
        loseQuarterOfHarvest(N_("Durch Dürre vermindert sich die Ernte um 25%."));
        break;
    case 1:
        loseQuarterOfHarvest(N_("Durch ein Erdbeben vermindert sich die Ernte um 25%."));
        break;
    case 2:
        loseQuarterOfHarvest(N_("Durch Hagel vermindert sich die Ernte um 25%."));
        break;
    case 3:
        loseQuarterOfHarvest(N_("Durch einen Vulkanausbruch vermindert sich die Ernte um 25%."));
        break;
    case 4:
        loseShip(N_("Piraten kapern eines Ihrer Schiffe"));
        break;
    case 5:
        loseShip(N_("Durch eine Meuterei unter Ihren Rudersklaven verlieren Sie ein Schiff."));
        break;
    case 6:
        loseShip(N_("Durch ein Unwetter sank ein Schiff."));
        break;
    case 7:
        out.landLoss = truncQuotient(state.land, 4.0);
        out.message = fmt::format(
            N_("{} Morgen Ihres Landes werden bei einer Flutkatastrophe davongespühlt. "),
            out.landLoss);
        break;
    case 8:
        loseMoney(5.0, N_("{} Sesterzen werden von Räubern gestohlen."));
        break;
    case 9:
        loseMoney(2.0, N_("{} Sesterzen Sondersteuer werden vom Senat gefordert."));
        break;
    case 10:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau einer Therme."));
        break;
    case 11:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau eines Tempels."));
        break;
    case 12:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau einer Arena."));
        break;
    case 13:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau eines Theaters."));
        break;
    case 14:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau einer Straße."));
        break;
    case 15:
        loseMoney(20.0, N_("{} Sesterzen spenden Sie für den Bau eines Aquädukt."));
        break;
    case 16:
        // xgettext:no-c-format
        loseQuarterOfHarvest(N_("Ratten vernichten 25% der Ernte."));
        break;
    // Draws 17 to 29 end here, so 13 of the 30 outcomes leave the year uneventful.
    default:
        out.message = kNothing;
        break;
    }
    return out;
}

// The first port in kShipLossOrder that has a ship gives up one: with none at Karthago and two at
// Alexandria, Alexandria keeps one. With no ships anywhere nothing changes.
void takeOneTradeShip(GameState& state) {
    for (int port : kShipLossOrder) {
        if (state.tradeShips[port] > 0) {
            --state.tradeShips[port];
            return;
        }
    }
}

} // namespace

void rollYearlyEvent(GameState& state, int32_t& harvest, int32_t tradeShipsTotal, Random& random,
                     YearEndPresenter& presenter) {
    random.seedFromClock();
    const int event = random.below(30);
    // Has to run before the tax is taken, since the event's share is measured on the same money.
    // With 1000 Sesterzen, event 9 takes 500 and the tax 100, leaving 400.
    const Outcome outcome = applyEvent(event, state, harvest, tradeShipsTotal);

    EventReport report;
    report.message = outcome.message;
    // Building donations count half towards each side.
    const double halfBuilding = static_cast<double>(state.buildingDonations) / 2.0;
    // Client donations of 1000000 and building donations of 2000000 give (1000000 + 1000000) /
    // 10000000 = 0.2 popularity; without bribes the standing also gains 1000000 / 5000000 = 0.2.
    report.popularityGain =
        (static_cast<double>(state.clientDonations) + halfBuilding) / 10000000.0;
    report.standingGain = (static_cast<double>(state.nobleBribes) + halfBuilding) / 5000000.0;
    state.popularity += report.popularityGain;
    state.nobleStanding += report.standingGain;
    // Cleared once both gains are computed, so that no donation counts again next year.
    state.clientDonations = 0;
    state.buildingDonations = 0;
    state.nobleBribes = 0;

    // The tax is levied on the money before the event takes its share.
    report.tax = absQuotient(state.money, 10.0);
    subtractFrom(state.money, report.tax);

    presenter.showEvent(report);

    subtractFrom(state.land, outcome.landLoss);
    subtractFrom(state.money, outcome.moneyLoss);
    if (outcome.shipLost)
        takeOneTradeShip(state);
}

} // namespace marvola
