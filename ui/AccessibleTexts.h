// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// Every phrase the program composes for a screen reader, whole, with numbered
// placeholders ({0}, {1}, ...) that a translation may put in another order.
// What a control shows is read as it is; only what is said beyond it is here.
namespace marvola::ui::spoken {

// The calculator keys that are not digits, as the key works.
inline constexpr std::string_view kClearKey = "Löschen";
inline constexpr std::string_view kBackspaceKey = "Rücktaste";
inline constexpr std::string_view kDivideKey = "geteilt durch";
inline constexpr std::string_view kMultiplyKey = "mal";
inline constexpr std::string_view kSubtractKey = "minus";
inline constexpr std::string_view kAddKey = "plus";
inline constexpr std::string_view kEqualsKey = "gleich";

// A button whose label other buttons share, with the first thing its row
// shows: "Berichte 201 v.Chr".
inline constexpr std::string_view kRowButton = "{0} {1}";
// A value read with the heading of its column: "Vermögen 4000".
inline constexpr std::string_view kHeadedValue = "{0} {1}";
// A choice of the goods list: the good, its stock, its price and the unit the
// price is for.
inline constexpr std::string_view kGoodsRow = "{0}, {1} auf Lager, {2} Sesterzen je {3}";

// Windows without a caption, named for what they are.
inline constexpr std::string_view kIntroWindow = "Einleitung";
inline constexpr std::string_view kHistoryPageWindow = "Aus der Geschichte Roms";
inline constexpr std::string_view kMarriageWindow = "Hochzeit";

// The main window when it comes back: year, title and name, money.
inline constexpr std::string_view kMainSummary = "{0}, {1}, {2} Sesterzen";

} // namespace marvola::ui::spoken
