// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Menus.h"

#include "resources/TradeIds.h"
#include "resources/WarIds.h"

namespace marvola {

using namespace ids;

// Fills the button tables of three menu dialogs. The ChoiceMenu constructor turns each entry into
// a handler that stores the choice and ends the dialog with the button's id, and choice() gives
// the result afterwards. An entry with None stores nothing, so here the back button leaves the
// same result as no choice.
TradeMenu::TradeMenu()
    : ChoiceMenu(trade_menu::kName, {{trade_menu::kShips, TradeChoice::Ships},
                                     {trade_menu::kGoodsSale, TradeChoice::GoodsSale},
                                     {trade_menu::kLand, TradeChoice::Land},
                                     {trade_menu::kSlaves, TradeChoice::Slaves},
                                     {trade_menu::kBack, TradeChoice::None}}) {}

ShipsMenu::ShipsMenu()
    : ChoiceMenu(ships_menu::kName, {{ships_menu::kShipsDeal, ShipsChoice::ShipsDeal},
                                     {ships_menu::kTradeShips, ShipsChoice::TradeShips},
                                     {ships_menu::kPrivateers, ShipsChoice::Privateers},
                                     {ships_menu::kBack, ShipsChoice::Back}}) {}

// Back is stored as a value of its own, which lets a caller tell that button from a menu that
// ended with None.
WarMenu::WarMenu()
    : ChoiceMenu(war_menu::kName, {{war_menu::kSoldiers, WarChoice::Soldiers},
                                   {war_menu::kRiders, WarChoice::Riders},
                                   {war_menu::kGoToWar, WarChoice::War},
                                   {war_menu::kBack, WarChoice::Back}}) {}

} // namespace marvola
