// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ActionLayout.h"
#include "resources/DonationIds.h"
#include "resources/WarIds.h"
#include "ui/Translate.h"

namespace marvola::resources {

using namespace grid;
using keypad::join;
using ui::Center;
using ui::Right;

namespace {

using namespace ids;
using ids::keypad::kAmountField;

// The shaded frame around the first three buttons is drawn as a box without a
// title.
constexpr ControlTemplate kKrieg[] = {
    group(ui::kNoId, "", 2, 0, 22, 7),
    button(war_menu::kSoldiers, "Soldaten", 4, 1, 18),
    button(war_menu::kRiders, "Reiter", 4, 3, 18),
    button(war_menu::kGoToWar, "Krieg führen", 4, 5, 18),
    icon(ui::kNoId, "Schwert", 2, 7),
    icon(ui::kNoId, "Soldat2", 10, 7),
    icon(ui::kNoId, "SchildSpeer", 18, 7),
    button(war_menu::kBack, "Zurück", 4, 10, 18),
};

// The hiring dialogs: their icons stand at the two ends of the status line.
constexpr auto hiringControls(std::string_view cost, std::string_view question,
                              std::string_view leftIcon, std::string_view rightIcon) {
    // The status line of dealControls runs from column 8 to 58 on row 16; the left icon takes
    // columns 2 to 7 and the right one 58 to 63, so moving either or widening the line makes them
    // overlap. The cost block may use rows 1 and 2, as the question comes on row 4.
    return join(dealControls(question, N_("Alle"), N_("Einstellen"), N_("Entlassen")),
                std::array<ControlTemplate, 3>{{
                    block(ui::kNoId, cost, 2, 1, 48, 2),
                    icon(ui::kNoId, leftIcon, 2, 16),
                    icon(ui::kNoId, rightIcon, 58, 16),
                }});
}

// The cost text has 67 characters, more than the 48 columns of its block, and so depends on the
// second row. A longer text has to stay within two rows.
constexpr auto kSoldatenkauf =
    hiringControls(N_("Ein Soldat kostet 250 Sest., sowie 150 Sesterzen unterhalt im Jahr."),
                   N_("Wieviele Soldaten wollen Sie ?"), "schildspeer1", "Kopf2");
constexpr auto kReiterkauf =
    hiringControls(N_("Ein Reiter kostet 500 Sest., sowie 300 Sesterzen unterhalt im Jahr."),
                   N_("Wieviele Reiter wollen Sie ?"), "wagen1", "schwert1");

// The keypad is 30 columns wide, the same as the amount field and the question above it, which
// repeat column 40 as a plain number. Its rows are 8, 10, 12 and 14.
constexpr int kWarKeypadCol = 40;
constexpr int kWarKeypadRow = 8;

// Both free places of the last keypad row are filled: "Alle" runs from column 46 to 57 and "OK"
// from 64 to 70. The headline starts empty but keeps two full rows; block adds the multi-line
// style to the centring passed in. The table holds 16 + 14 = 30 controls.
constexpr auto kKriegfuehren =
    join(keypad::keys(kWarKeypadCol, kWarKeypadRow),
         std::array<ControlTemplate, 14>{{
             block(war::kHeadline, "", 2, 1, 74, 2, Center),
             label("Wer soll in den Krieg ziehen ?", 2, 4, 32),
             text(war::kQuestion, "Wieviele Soldaten ?", 40, 4, 30, Center),
             radio(war::kSoldiersRadio, "Soldaten :", 2, 6, 15),
             text(war::kSoldiersLabel, "0", 18, 6, 11, Right),
             radio(war::kRidersRadio, "Reiter :", 2, 7, 15),
             text(war::kRidersLabel, "0", 18, 7, 11, Right),
             icon(ui::kNoId, "Bogenschuetze", 31, 6),
             edit(kAmountField, 40, 6, 30),
             keypad::backspace(kWarKeypadCol, kWarKeypadRow),
             keypad::extraButton(war::kAllTroops, "Alle", kWarKeypadCol, kWarKeypadRow),
             keypad::lastButton(war::kTakeEntry, "OK", kWarKeypadCol, kWarKeypadRow),
             button(war::kGoToWar, "Krieg führen", 2, 10, 18),
             button(war::kBack, "Zurück", 2, 12, 18),
         }});

// With the origin at row 5 the last keys stand on row 11 and end at unit 98, within the 104 units
// (13 rows) of the dialog.
constexpr int kGiftKeypadCol = 44;
constexpr int kGiftKeypadRow = 5;

// The box covers rows 0 to 4, so the three radio buttons on rows 1 to 3 and the icon, two rows
// high from row 1, lie inside it. "Spenden" and "Zurück" are on rows 7 and 9, level with the
// second and third keypad rows.
constexpr auto kAbgaben =
    join(keypad::keys(kGiftKeypadCol, kGiftKeypadRow),
         std::array<ControlTemplate, 11>{{
             group(donations::kRecipientGroup, "Wen wollen Sie Geld geben ?", 1, 0, 40, 5),
             radio(donations::kClientsRadio, "Clienten unterstützen", 2, 1, 28),
             radio(donations::kBuildingsRadio, "öffentl. Bauten sponsern", 2, 2, 28),
             radio(donations::kNobilityRadio, "Adel bestechen", 2, 3, 28),
             icon(ui::kNoId, "Geld", 33, 1),
             text(ui::kNoId, "Wieviel wollen Sie geben ?", 44, 1, 30, Center),
             edit(kAmountField, 44, 3, 30),
             keypad::backspace(kGiftKeypadCol, kGiftKeypadRow),
             keypad::extraButton(ids::keypad::kAll, "Alles", kGiftKeypadCol, kGiftKeypadRow),
             button(donations::kDonate, "Spenden", 2, 7, 14),
             button(ids::keypad::kBack, "Zurück", 2, 9, 14),
         }});

constexpr ui::DialogTemplate kKriegTpl{war_menu::kName, N_("Krieg"), 26 * 4, 12 * 8, kKrieg};
constexpr ui::DialogTemplate kSoldatenkaufTpl{
    soldiers_deal::kName, N_("Soldaten einstellen/entlassen"), 64 * 4, 18 * 8, kSoldatenkauf};
constexpr ui::DialogTemplate kReiterkaufTpl{riders_deal::kName, N_("Reiter einstellen/entlassen"),
                                            64 * 4, 18 * 8, kReiterkauf};
constexpr ui::DialogTemplate kKriegfuehrenTpl{war::kName, N_("Krieg führen"), 78 * 4, 16 * 8,
                                              kKriegfuehren};
constexpr ui::DialogTemplate kAbgabenTpl{donations::kName, N_("Abgaben"), 76 * 4, 13 * 8, kAbgaben};

// The count has to grow with the list, since an entry left out would be a null pointer in the
// span. The trade templates' array of the same name does not clash, as each is in an unnamed
// namespace.
constexpr std::array<const ui::DialogTemplate*, 5> kGroup{
    &kKriegTpl, &kSoldatenkaufTpl, &kReiterkaufTpl, &kKriegfuehrenTpl, &kAbgabenTpl};

} // namespace

std::span<const ui::DialogTemplate* const> warTemplates() {
    return kGroup;
}

} // namespace marvola::resources
