// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/ActionContext.h"

namespace marvola {

// The main window's three action buttons.
void runTradeMenu(ActionContext& ctx);
void runWarMenu(ActionContext& ctx);
void runDonations(ActionContext& ctx);

// Reached from the trade menu and the ships menu.
void runShipsMenu(ActionContext& ctx);
void runGoodsSale(ActionContext& ctx);
void runLandDialog(ActionContext& ctx);
void runSlavesDialog(ActionContext& ctx);
void runShipsDialog(ActionContext& ctx);
void runTradeShipsDialog(ActionContext& ctx);
void runPrivateersDialog(ActionContext& ctx);

// Reached from the war menu.
void runSoldiersDialog(ActionContext& ctx);
void runRidersDialog(ActionContext& ctx);
void runWarDialog(ActionContext& ctx);

} // namespace marvola
