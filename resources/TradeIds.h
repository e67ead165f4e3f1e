// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/KeypadIds.h"

#include <string_view>

// The trade menu, the ships menu and the dialogs they open. Each namespace is
// one template: its name and the ids of its controls.

namespace marvola::ids::trade_menu {
inline constexpr std::string_view kName = "HANDEL";
inline constexpr int kShips = 101;
inline constexpr int kGoodsSale = 102;
inline constexpr int kLand = 103;
inline constexpr int kSlaves = 104;
inline constexpr int kBack = 105;
} // namespace marvola::ids::trade_menu

namespace marvola::ids::ships_menu {
inline constexpr std::string_view kName = "SCHIFFE";
inline constexpr int kShipsDeal = 201;
inline constexpr int kTradeShips = 202;
inline constexpr int kPrivateers = 203;
inline constexpr int kBack = 204;
} // namespace marvola::ids::ships_menu

// The goods sale; its "Alles" is keypad::kAll.
namespace marvola::ids::goods_sale {
inline constexpr std::string_view kName = "VERKAUF";
inline constexpr int kGoodsGroup = 101;
// Each good's row: its radio button, its stock and its price.
inline constexpr int kGetreideRadio = 102;
inline constexpr int kGetreideStock = 19;
inline constexpr int kGetreidePrice = 15;
inline constexpr int kDattelnRadio = 103;
inline constexpr int kDattelnStock = 14;
inline constexpr int kDattelnPrice = 18;
inline constexpr int kSilberRadio = 104;
inline constexpr int kSilberStock = 17;
inline constexpr int kSilberPrice = 16;
inline constexpr int kGoldRadio = 105;
inline constexpr int kGoldStock = 21;
inline constexpr int kGoldPrice = 20;
inline constexpr int kLeinenRadio = 106;
inline constexpr int kLeinenStock = 25;
inline constexpr int kLeinenPrice = 22;
inline constexpr int kTeppicheRadio = 108;
inline constexpr int kTeppicheStock = 27;
inline constexpr int kTeppichePrice = 26;
inline constexpr int kPapyrusRadio = 109;
inline constexpr int kPapyrusStock = 29;
inline constexpr int kPapyrusPrice = 28;
inline constexpr int kElfenbeinRadio = 110;
inline constexpr int kElfenbeinStock = 31;
inline constexpr int kElfenbeinPrice = 30;
inline constexpr int kAllGoodsRadio = 13;
inline constexpr int kQuestion = 114;
inline constexpr int kStatus = 12;
inline constexpr int kSell = 1301;
inline constexpr int kBack = 1300;
} // namespace marvola::ids::goods_sale

namespace marvola::ids::slaves_deal {
inline constexpr std::string_view kName = "SKLAVENKAUF1";
} // namespace marvola::ids::slaves_deal

namespace marvola::ids::land_deal {
inline constexpr std::string_view kName = "LANDKAUF";
} // namespace marvola::ids::land_deal

namespace marvola::ids::ships_deal {
inline constexpr std::string_view kName = "SCHIFFEKAUF";
} // namespace marvola::ids::ships_deal

namespace marvola::ids::trade_ships {
inline constexpr std::string_view kName = "HANDELSSCHIFFESENDEN";
// The group box shares its id with the Salonae radio button; a click on the id
// reaches the radio button.
inline constexpr int kPortsGroup = 108;
inline constexpr int kAntiochiaRadio = 106;
inline constexpr int kMassiliaRadio = 107;
inline constexpr int kSalonaeRadio = 108;
inline constexpr int kNovaKarthagoRadio = 109;
inline constexpr int kByzantiumRadio = 110;
inline constexpr int kAlexandriaRadio = 111;
inline constexpr int kKarthagoRadio = 112;
inline constexpr int kDestination = 201;
inline constexpr int kStatus = 12;
inline constexpr int kSend = 1105;
inline constexpr int kBack = 1104;
inline constexpr int kMap = 1300;
} // namespace marvola::ids::trade_ships

namespace marvola::ids::privateers {
inline constexpr std::string_view kName = "KSCHIFFESENDEN";
inline constexpr int kQuestion = 1105;
inline constexpr int kSend = 1110;
inline constexpr int kBack = 1111;
} // namespace marvola::ids::privateers
