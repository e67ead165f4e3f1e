// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Translate.h"

#include <string_view>

// Every phrase the program composes for a screen reader, whole, with numbered
// placeholders ({0}, {1}, ...) that a translation may put in another order.
// What a control shows is read as it is; only what is said beyond it is here.
namespace marvola::ui::spoken {

// The calculator keys that are not digits, as the key works.
inline constexpr std::string_view kClearKey = NC_("Taste", "Löschen");
inline constexpr std::string_view kBackspaceKey = N_("Rücktaste");
inline constexpr std::string_view kDivideKey = N_("geteilt durch");
inline constexpr std::string_view kMultiplyKey = N_("mal");
inline constexpr std::string_view kSubtractKey = N_("minus");
inline constexpr std::string_view kAddKey = N_("plus");
inline constexpr std::string_view kEqualsKey = N_("gleich");

// The two plain pairs below are no messages: they read alike in every
// language, and a catalog entry of two bare placeholders would match any
// two words when a shown text is matched back to its message.
// A button whose label other buttons share, with the first thing its row
// shows: "Berichte 201 v.Chr".
inline constexpr std::string_view kRowButton = "{0} {1}";
// A value read with the heading of its column: "Vermögen 4000".
inline constexpr std::string_view kHeadedValue = "{0} {1}";
// A choice of the goods list: the good, its stock, its price and the unit the
// price is for.
inline constexpr std::string_view kGoodsRow = N_("{0}, {1} auf Lager, {2} Sesterzen je {3}");

// Windows without a caption, named for what they are.
inline constexpr std::string_view kIntroWindow = N_("Einleitung");
inline constexpr std::string_view kHistoryPageWindow = N_("Aus der Geschichte Roms");
inline constexpr std::string_view kMarriageWindow = N_("Hochzeit");

// The main window when it comes back: year, title and name, money.
inline constexpr std::string_view kMainSummary = N_("{0}, {1}, {2} Sesterzen");

} // namespace marvola::ui::spoken
