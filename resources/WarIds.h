// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/KeypadIds.h"

#include <string_view>

// The war menu and the dialogs it opens. Each namespace is one template: its
// name and the ids of its controls.

namespace marvola::ids::war_menu {
inline constexpr std::string_view kName = "KRIEG";
inline constexpr int kSoldiers = 701;
inline constexpr int kRiders = 702;
inline constexpr int kGoToWar = 703;
inline constexpr int kBack = 704;
} // namespace marvola::ids::war_menu

namespace marvola::ids::soldiers_deal {
inline constexpr std::string_view kName = "SOLDATENKAUF";
} // namespace marvola::ids::soldiers_deal

namespace marvola::ids::riders_deal {
inline constexpr std::string_view kName = "REITERKAUF";
} // namespace marvola::ids::riders_deal

// Going to war. The numbers chosen live in the two labels until "Krieg führen"
// takes them.
namespace marvola::ids::war {
inline constexpr std::string_view kName = "KRIEGFUEHREN";
inline constexpr int kHeadline = 800;
inline constexpr int kQuestion = 703;
inline constexpr int kSoldiersRadio = 13;
inline constexpr int kSoldiersLabel = 700;
inline constexpr int kRidersRadio = 14;
inline constexpr int kRidersLabel = 701;
inline constexpr int kAllTroops = 12;
inline constexpr int kTakeEntry = 15; // "OK"
inline constexpr int kGoToWar = 10;
inline constexpr int kBack = 11;
} // namespace marvola::ids::war
