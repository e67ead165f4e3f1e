// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/Launchers.h"
#include "resources/DonationIds.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"

#include <string_view>

namespace marvola::qt::testing {

// The action dialogs as the game opens them: through the launcher the main
// window calls, with the button that leaves each (0: its close box).
struct LaunchedDialog {
    std::string_view name;
    void (*launch)(ActionContext&);
    int leave;
};

inline constexpr LaunchedDialog kLaunchedDialogs[] = {
    {ids::trade_menu::kName, runTradeMenu, 0},
    {ids::ships_menu::kName, runShipsMenu, ids::ships_menu::kBack},
    {ids::goods_sale::kName, runGoodsSale, 0},
    {ids::land_deal::kName, runLandDialog, 0},
    {ids::slaves_deal::kName, runSlavesDialog, 0},
    {ids::ships_deal::kName, runShipsDialog, 0},
    {ids::trade_ships::kName, runTradeShipsDialog, 0},
    {ids::privateers::kName, runPrivateersDialog, 0},
    {ids::war_menu::kName, runWarMenu, 0},
    {ids::soldiers_deal::kName, runSoldiersDialog, 0},
    {ids::riders_deal::kName, runRidersDialog, 0},
    {ids::war::kName, runWarDialog, 0},
    {ids::donations::kName, runDonations, 0},
};

inline bool openedByALauncher(std::string_view name) {
    for (const LaunchedDialog& d : kLaunchedDialogs)
        if (d.name == name)
            return true;
    return false;
}

} // namespace marvola::qt::testing
