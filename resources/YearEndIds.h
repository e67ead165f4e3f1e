// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// The reports of the year end. Each namespace is one template: its name and
// the ids of its controls.

namespace marvola::ids::event {
inline constexpr std::string_view kName = "BILANZ1";
inline constexpr int kIcon = 810;
inline constexpr int kMessage = 801;
inline constexpr int kPopularityGain = 802;
inline constexpr int kStandingGain = 803;
inline constexpr int kTax = 804;
inline constexpr int kContinue = 800;
} // namespace marvola::ids::event

// The harvest and the cargo the trade ships brought, one line per good.
namespace marvola::ids::harvest {
inline constexpr std::string_view kName = "BILANZ2";
inline constexpr int kHarvest = 300;
inline constexpr int kDattelnCargo = 301;
inline constexpr int kSilberCargo = 302;
inline constexpr int kGoldCargo = 303;
inline constexpr int kLeinenCargo = 304;
inline constexpr int kTeppicheCargo = 305;
inline constexpr int kPapyrusCargo = 306;
inline constexpr int kElfenbeinCargo = 307;
inline constexpr int kSlaveLoss = 308;
inline constexpr int kContinue = 309;
} // namespace marvola::ids::harvest

namespace marvola::ids::campaign {
inline constexpr std::string_view kName = "BILANZ3";
inline constexpr int kSoldierLoss = 400;
inline constexpr int kRiderLoss = 401;
inline constexpr int kPrivateerLoss = 402;
inline constexpr int kLandGain = 403;
inline constexpr int kSlavesCaptured = 404;
inline constexpr int kBooty = 405;
inline constexpr int kShipsCaptured = 406;
inline constexpr int kContinue = 407;
} // namespace marvola::ids::campaign

namespace marvola::ids::promotion {
inline constexpr std::string_view kName = "BILANZ4";
inline constexpr int kSentence = 500;
inline constexpr int kTitle = 501;
inline constexpr int kContinue = 502;
inline constexpr int kInfo = 503;
} // namespace marvola::ids::promotion

// The description of an office, opened from the promotion's "Info".
namespace marvola::ids::rank_info {
inline constexpr std::string_view kName = "INFORMATION";
inline constexpr int kTitle = 501;
inline constexpr int kFirstText = 703;
inline constexpr int kSecondText = 704;
inline constexpr int kBack = 502;
} // namespace marvola::ids::rank_info

namespace marvola::ids::marriage {
inline constexpr std::string_view kName = "HEIRAT";
inline constexpr int kText = 1305;
inline constexpr int kContinue = 1304;
} // namespace marvola::ids::marriage

namespace marvola::ids::chronicle {
inline constexpr std::string_view kName = "BILANZ5";
inline constexpr int kYear = 1300;
inline constexpr int kWarLine = 1301;
inline constexpr int kFirstText = 1302;
inline constexpr int kSecondText = 1303;
inline constexpr int kContinue = 1304;
} // namespace marvola::ids::chronicle
