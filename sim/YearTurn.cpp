// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/YearTurn.h"

#include "sim/Campaign.h"
#include "sim/Career.h"
#include "sim/Cargo.h"
#include "sim/Chronicle.h"
#include "sim/Harvest.h"
#include "sim/History.h"
#include "sim/Marriage.h"
#include "sim/Saturating.h"
#include "sim/WarCalendar.h"
#include "sim/YearlyEvent.h"

#include <tuple>

namespace marvola {
namespace {

// What every trade ship takes along (and brings back).
constexpr int32_t kTradeCrewSlaves = 200;
constexpr int32_t kTradeCrewSoldiers = 50;

// Yearly upkeep in Sesterzen per head.
constexpr int64_t kRiderUpkeep = 300;
constexpr int64_t kSoldierUpkeep = 150;
constexpr int64_t kSlaveUpkeep = 64;

// The weddings fall one to five years after these years.
constexpr int kFirstWeddingDraw = 175;
constexpr int kSecondWeddingDraw = 125;

} // namespace

void YearTurn::run() {
    presenter_.setMainWindowVisible(false);
    advanceCalendar();
    // The harvest grows on the land and slaves of before this year's events.
    harvest_ = computeHarvest(state_.land, state_.slaves);
    tradeShipsTotal_ = state_.tradeShipsTotal();

    rollYearlyEvent(state_, harvest_, tradeShipsTotal_, random_, presenter_);
    // A ship lost to the event neither delivers nor returns.
    tradeShipsTotal_ = state_.tradeShipsTotal();
    collectCargo(state_, harvest_, random_, presenter_);
    weddingIfDue();
    if (state_.privateerShips > 0 || state_.soldiersAtWar > 0 || state_.ridersAtWar > 0)
        resolveCampaign(state_, random_, presenter_);
    bringTradeShipsHome();
    chargeUpkeep();
    addTo(state_.goods[Getreide], harvest_);

    if (auto promotion = checkPromotion(state_))
        presenter_.showPromotion(*promotion);
    updateEnemy(state_);
    presenter_.showChronicle(chronicleFor(state_.year, state_.afterChrist, state_.enemyName));

    presenter_.setMainWindowVisible(true);
    state_.pricesStale = true;
    presenter_.refreshMainWindow();
}

void YearTurn::advanceCalendar() {
    std::tie(state_.year, state_.afterChrist) = yearAfter(state_.year, state_.afterChrist);
}

void YearTurn::weddingIfDue() {
    // The era is not consulted: only the year numbers count.
    const int year = state_.year;
    if (state_.marriageDelay == 0 && (year == kFirstWeddingDraw || year == kSecondWeddingDraw))
        state_.marriageDelay = static_cast<uint8_t>(random_.below(5) + 1);
    const int delay = state_.marriageDelay;
    if (year == kFirstWeddingDraw - delay || year == kSecondWeddingDraw - delay) {
        const int outcome = random_.below(3);
        presenter_.showMarriage(arrangeMarriage(state_, outcome));
        state_.marriageDelay = 0;
    }
}

void YearTurn::bringTradeShipsHome() {
    addTo(state_.slaves, satMul(tradeShipsTotal_, kTradeCrewSlaves));
    addTo(state_.soldiers, satMul(tradeShipsTotal_, kTradeCrewSoldiers));
    addTo(state_.ships, tradeShipsTotal_);
    state_.tradeShips.fill(0);
}

void YearTurn::chargeUpkeep() {
    // Counted after the returns, so crews back this year are paid for too.
    const int64_t upkeep = state_.riders * kRiderUpkeep + state_.soldiers * kSoldierUpkeep +
                           state_.slaves * kSlaveUpkeep;
    subtractFrom(state_.money, upkeep);
}

} // namespace marvola
