// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

// The main window, its menu and the dialogs it opens itself. Each namespace is
// one template: its name and the ids of its controls.

// The commands of the main window's menu.
namespace marvola::ids::main_menu {
inline constexpr std::string_view kName = "HAUPTMENU";
inline constexpr int kNew = 101;
inline constexpr int kQuit = 102;
inline constexpr int kLoad = 103;
inline constexpr int kSave = 104;
inline constexpr int kChronicle = 105;
inline constexpr int kLanguage = 106;
inline constexpr int kAuthor = 1;
inline constexpr int kGameInfo = 3;
} // namespace marvola::ids::main_menu

namespace marvola::ids::main_window {
inline constexpr std::string_view kName = "MARVOLA";
inline constexpr int kTitleAndName = 600;
inline constexpr int kYear = 601;
inline constexpr int kMoney = 602;
inline constexpr int kLand = 603;
inline constexpr int kSlaves = 604;
inline constexpr int kShips = 605;
inline constexpr int kSoldiers = 606;
inline constexpr int kRiders = 607;
inline constexpr int kTrade = 401;
inline constexpr int kWar = 402;
inline constexpr int kDonations = 403;
inline constexpr int kEndOfYear = 999;
} // namespace marvola::ids::main_window

// The introduction page of a new game.
namespace marvola::ids::intro {
inline constexpr std::string_view kName = "ANFANG";
inline constexpr int kStory = 350;
inline constexpr int kStoryEnd = 351;
inline constexpr int kContinue = 352;
inline constexpr int kPlayerName = 353;
inline constexpr int kWarLine = 354;
} // namespace marvola::ids::intro

namespace marvola::ids::about {
inline constexpr std::string_view kName = "ABOUT";
inline constexpr int kOk = 1;
} // namespace marvola::ids::about

namespace marvola::ids::game_info {
inline constexpr std::string_view kName = "SPIELER";
inline constexpr int kOk = 1;
} // namespace marvola::ids::game_info

// The estate's chronicle: a chart of one figure over the years, and the years
// as a table, ten rows a page, each row with its year's reports.
namespace marvola::ids::history_window {
inline constexpr std::string_view kName = "CHRONIK";
inline constexpr int kChart = 1500;
// The figure choices, in the order of sim's Figure.
inline constexpr int kFirstFigure = 1501; // "Vermögen", up to 1508 "Ansehen"
inline constexpr int kFigureChoices = 8;
inline constexpr int kValueHeading = 1509;
inline constexpr int kRowCount = 10;
// Row r (from 0, top down) holds kYearRow + r, kTitleRow + r, kValueRow + r
// and the button kReportsRow + r.
inline constexpr int kYearRow = 1510;
inline constexpr int kTitleRow = 1520;
inline constexpr int kValueRow = 1530;
inline constexpr int kReportsRow = 1540;
inline constexpr int kEarlier = 1550;
inline constexpr int kLater = 1551;
inline constexpr int kPage = 1552;
inline constexpr int kClose = 1553;
} // namespace marvola::ids::history_window

// The choice of the game's language, "Sp&rache…" in the menu.
namespace marvola::ids::language_choice {
inline constexpr std::string_view kName = "SPRACHE";
inline constexpr int kGerman = 1601;
inline constexpr int kEnglish = 1602;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
} // namespace marvola::ids::language_choice
