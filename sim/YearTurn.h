// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/Reports.h"

namespace marvola {

// "Ende der Runde": closes the current year on the one game state. It hides
// the main window, moves the calendar on, and runs the year's steps in their
// fixed order, each report shown through the presenter before the next step:
// the event, the harvest and cargo, a wedding in its years, war and
// privateering when anything was sent, the return of the trade ships, the
// upkeep, the harvest into the granary, a promotion when earned and the
// chronicle page of the new year. Then it shows the main window again, marks
// the prices stale and asks the presenter to refresh the main window (which,
// on the shell's side, also marks the game as changed).
//
// Usage: YearTurn(state, random, presenter).run();
class YearTurn {
  public:
    YearTurn(GameState& state, Random& random, YearEndPresenter& presenter)
        : state_(state), random_(random), presenter_(presenter) {}

    void run();

  private:
    void advanceCalendar();
    void weddingIfDue();
    void bringTradeShipsHome();
    void chargeUpkeep();

    GameState& state_;
    Random& random_;
    YearEndPresenter& presenter_;
    int32_t harvest_ = 0;
    int32_t tradeShipsTotal_ = 0;
};

} // namespace marvola
