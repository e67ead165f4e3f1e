// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/CellGrid.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "ui/Translate.h"

#include <array>

namespace marvola::resources {

using namespace grid;
using ui::Center;
using ui::Default;
using ui::Right;

namespace {

using namespace ids;

// The letter after each ampersand differs within one menu: N, L, S, R and E here, C, A and P in
// kInfoItems. A new or renamed entry needs a letter its neighbours do not use.
constexpr ui::MenuItem kGameItems[] = {
    {main_menu::kNew, N_("&Neu")},           {main_menu::kLoad, N_("&Laden")},
    {main_menu::kSave, N_("&Speichern")},    {0, ""},
    {main_menu::kLanguage, N_("Sp&rache…")}, {main_menu::kQuit, N_("&Ende")},
};
constexpr ui::MenuItem kInfoItems[] = {{main_menu::kChronicle, N_("&Chronik")},
                                       {main_menu::kAuthor, N_("&Autor")},
                                       {main_menu::kGameInfo, N_("S&piel")}};
constexpr ui::MenuPopup kPopups[] = {
    {N_("&Spiel"), kGameItems, false},
    {N_("&Information"), kInfoItems, true},
};
// Items, popups and menu are declared in this order because each initializer names the constant
// before it.
constexpr ui::MenuTemplate kHauptmenu{main_menu::kName, kPopups};

// Figures are right-aligned in columns 13 to 24, so the unit labels at column 26 stand one free
// cell after the last digit. The heading's 44 cells from column 2 end exactly where the year
// begins, at 46. The buttons on the right take every second row, 3, 5 and 7.
constexpr ControlTemplate kMarvola[] = {
    text(main_window::kTitleAndName, "Neues Spiel starten oder Spielstand laden !", 2, 1, 44),
    text(main_window::kYear, " ", 46, 1, 12, Right),
    label("Vermögen :", 2, 3, 11),
    text(main_window::kMoney, "0", 13, 3, 12, Right),
    label("Sesterzen", 26, 3, 10),
    label("Land :", 2, 4, 11),
    text(main_window::kLand, "0", 13, 4, 12, Right),
    label("Morgen", 26, 4, 10),
    label("Sklaven :", 2, 5, 11),
    text(main_window::kSlaves, "0", 13, 5, 12, Right),
    label("Schiffe :", 2, 6, 11),
    text(main_window::kShips, "0", 13, 6, 12, Right),
    label("Soldaten :", 2, 7, 11),
    text(main_window::kSoldiers, "0", 13, 7, 12, Right),
    label("Reiter :", 2, 8, 11),
    text(main_window::kRiders, "0", 13, 8, 12, Right),
    button(main_window::kTrade, "Handel", 42, 3, 16),
    button(main_window::kWar, "Krieg", 42, 5, 16),
    button(main_window::kDonations, "Abgaben", 42, 7, 16),
    button(main_window::kEndOfYear, "Ende der Runde", 21, 10, 18, Default),
};

// The story is one sentence cut in two: kStory breaks off after "dürfen sich als" and kStoryEnd
// goes on with "Nachfahre". The blocks must therefore touch: five rows from row 3 end before row
// 8, where the second begins. A change of wording or height in one has to be matched in the other.
constexpr ControlTemplate kAnfang[] = {
    text(intro::kPlayerName, "Name", 2, 1, 60, Center),
    block(intro::kStory,
          "Sie werden im Jahre 220 v.Chr als Sohn eines Bauern geboren. Ihr Vater stirbt in der "
          "Schlacht bei Sama. Er hinterläßt Ihnen 100 Morgen Land und 4000 Sesterzen. Sie "
          "befinden sich zur Zeit, d.h. 202 v.Chr, in Rom und dürfen sich als ",
          2, 3, 60, 5),
    block(intro::kStoryEnd,
          "Nachfahre eines römischen Legionärs Römer nennen, denn nur diese können von den "
          "Privilegien der Römischen Republik gebrauch machen.   ",
          2, 8, 60, 3),
    text(intro::kWarLine, "Rom führt Krieg gegen Karthago !", 2, 12, 60, Center),
    button(intro::kContinue, "Weiter", 26, 14, 12, Default),
};

// The texts share the id -1, so an id cannot single one of them out; only the button has its own.
// The version is typed here and again in the caption of kAboutTpl, and neither takes it from
// programVersion(), so both have to be changed by hand.
constexpr ControlTemplate kAbout[] = {
    text(-1, "Marvola", 2, 1, 60, Center),
    text(-1, "Version 0.9", 2, 2, 60, Center),
    block(-1, "Ein Wirtschafts- und Karrierespiel im alten Rom.", 2, 4, 60, 1, Center),
    block(-1, "Fehler melden Sie bitte im Issue-Tracker des Projekts.", 2, 6, 60, 1, Center),
    block(-1, "Das Spiel darf frei kopiert und weitergegeben werden.", 2, 7, 60, 1, Center),
    button(about::kOk, "OK", 26, 9, 12, Default),
};

// Adjacent string pieces are joined without a gap, which is why each piece that continues ends in
// a space.
constexpr ControlTemplate kSpieler[] = {
    block(-1,
          "Marvola entstand als Spiel für lange Winterabende: Sie beginnen als Sohn "
          "eines Bauern im Jahre 202 v.Chr. und arbeiten sich durch Handel, Krieg und "
          "Spenden vom Römer bis zum Imperator hinauf.",
          2, 1, 56, 4),
    block(-1, "Das Spiel darf frei kopiert und weitergegeben werden.", 2, 6, 56, 1),
    block(-1,
          "Wenn Sie einen Fehler finden, melden Sie ihn bitte im Issue-Tracker des Projekts. "
          "Vielen Dank!",
          2, 8, 56, 2),
    button(game_info::kOk, "OK", 24, 11, 12, Default),
};

// The chronicle: the figure choices beside the chart, the table of years
// below, the paging and closing buttons beside the table.
constexpr int kTableTop = 11;

// A table row's button takes one cell row: ten of them stand one above the
// other, where the grid's taller buttons would need a free row between.
constexpr ControlTemplate rowButton(int id, std::string_view text, int col, int row, int cols) {
    return {ControlKind::Button, id, text, cells(col, row, cols)};
}

// Built by a lambda that runs at compile time, since the radio buttons and table rows repeat with
// a running id. Each base id, such as kYearRow or kReportsRow, needs a free run of kRowCount ids
// behind it, and kFirstFigure one of kFigureChoices.
constexpr auto kChronik = [] {
    using namespace history_window;
    constexpr std::string_view kFigures[kFigureChoices] = {
        N_("Vermögen"), N_("Land"),   N_("Sklaven"),     N_("Schiffe"),
        N_("Soldaten"), N_("Reiter"), N_("Beliebtheit"), N_("Ansehen")};
    // One frame, the radio buttons, three headings, four controls per table row, then the page
    // text and three buttons. Eight figures and ten rows give 1 + 8 + 3 + 40 + 4 = 56. Writing
    // past the end stops the compilation, but a sum that is too large goes unnoticed and leaves
    // blank controls at the end.
    std::array<ControlTemplate, 1 + kFigureChoices + 3 + 4 * kRowCount + 4> c{};
    std::size_t n = 0;
    c[n++] = {ControlKind::Frame, kChart, kFigures[0], cells(19, 1, 57, 8), ui::Chart};
    // With eight figures the choices fill rows 1 to 8, the same rows as the chart, and end at
    // column 18, just before it.
    for (int i = 0; i < kFigureChoices; ++i)
        c[n++] = radio(kFirstFigure + i, kFigures[i], 2, 1 + i, 16, 1);
    c[n++] = label("Jahr", 2, kTableTop - 1, 11);
    c[n++] = label("Titel", 13, kTableTop - 1, 14);
    c[n++] = text(kValueHeading, kFigures[0], 27, kTableTop - 1, 14, Right);
    // The columns follow on from the headings above: 2 + 11 = 13 and 13 + 14 = 27. A changed width
    // has to be changed in both places.
    for (int r = 0; r < kRowCount; ++r) {
        c[n++] = text(kYearRow + r, "", 2, kTableTop + r, 11);
        c[n++] = text(kTitleRow + r, "", 13, kTableTop + r, 14);
        c[n++] = text(kValueRow + r, "", 27, kTableTop + r, 14, Right);
        c[n++] = rowButton(kReportsRow + r, "Berichte", 43, kTableTop + r, 12);
    }
    c[n++] = text(kPage, "", 58, kTableTop, 19);
    // These rows are fixed numbers, so moving kTableTop shifts the table and the page text but not
    // the three buttons.
    c[n++] = button(kEarlier, "Frühere", 58, 13, 14);
    c[n++] = button(kLater, "Spätere", 58, 15, 14);
    c[n++] = button(kClose, "Schließen", 58, 19, 14, Default);
    return c;
}();

// The language of every window; each language is named in its own words,
// so that a player who cannot read the one shown finds theirs.
constexpr ControlTemplate kSprache[] = {
    label("Sprache des Spiels:", 2, 1, 26),
    // TRANSLATORS: the language's own name: stays "Deutsch" in every language.
    radio(language_choice::kGerman, "&Deutsch", 4, 3, 20, 1),
    // TRANSLATORS: the language's own name: stays "English" in every language.
    radio(language_choice::kEnglish, "&English", 4, 4, 20, 1),
    button(language_choice::kOk, "OK", 2, 6, 14, Default),
    button(language_choice::kCancel, "Abbrechen", 18, 6, 14),
};

// Sizes are given in cells, each 4 units wide and 8 high: 60 by 12 cells make 240 by 96. This is
// the one template here that carries the menu.
constexpr ui::DialogTemplate kMarvolaTpl{
    main_window::kName, N_(" --== Marvola ==-- "), 60 * 4, 12 * 8, kMarvola, true, &kHauptmenu};
constexpr ui::DialogTemplate kAnfangTpl{intro::kName, "", 64 * 4, 16 * 8, kAnfang, false};
constexpr ui::DialogTemplate kAboutTpl{about::kName, N_("Info - Version 0.9"), 64 * 4, 11 * 8,
                                       kAbout};
constexpr ui::DialogTemplate kSpielerTpl{game_info::kName, N_("Infos zum Spiel"), 60 * 4, 13 * 8,
                                         kSpieler};

// The chart ends at column 19 + 57 = 76, which leaves the two-cell margin within 78.
constexpr ui::DialogTemplate kChronikTpl{history_window::kName, N_("Chronik"), 78 * 4, 23 * 8,
                                         kChronik};

constexpr ui::DialogTemplate kSpracheTpl{language_choice::kName, N_("Sprache"), 34 * 4, 9 * 8,
                                         kSprache};

// A template missing from this list cannot be found by name. The count must match the entries: a
// larger one would leave null pointers, which findTemplate would dereference.
constexpr std::array<const ui::DialogTemplate*, 6> kGroup{&kMarvolaTpl, &kAnfangTpl,  &kAboutTpl,
                                                          &kSpielerTpl, &kChronikTpl, &kSpracheTpl};

} // namespace

std::span<const ui::DialogTemplate* const> mainWindowTemplates() {
    return kGroup;
}

const ui::MenuTemplate& mainMenu() {
    return kHauptmenu;
}

} // namespace marvola::resources
