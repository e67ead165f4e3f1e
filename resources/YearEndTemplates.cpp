// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/CellGrid.h"
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "ui/Translate.h"

#include <array>

namespace marvola::resources {

using namespace grid;
using ui::Center;
using ui::Default;
using ui::Right;

namespace {

using namespace ids;

// Each sentence with a figure is cut into label, value and label, so that the value has an id and
// can be replaced alone. The pieces touch: 2 + 45 = 47, where the value starts, and 47 + 10 = 57,
// where the unit starts. The unit's leading space keeps it apart from the right-aligned number.
// The last label ends at 57 + 11 = 68, the full width of the window.
constexpr ControlTemplate kBilanz1[] = {
    label("Ereignisse in diesem Jahr :", 2, 1, 30),
    icon(event::kIcon, "", 59, 1),
    block(event::kMessage, "Ereignis", 2, 2, 55, 3),
    label("Ihre Beliebtheit in der Bevölkerung stieg um", 2, 6, 45),
    text(event::kPopularityGain, "0.0000", 47, 6, 10, Right),
    label(" %.", 57, 6, 3),
    label("Ihr Ansehen im Adel stieg um", 2, 7, 45),
    text(event::kStandingGain, "0.0000", 47, 7, 10, Right),
    label(" %.", 57, 7, 3),
    label("An Steuern zahlten Sie", 2, 8, 45),
    text(event::kTax, "0", 47, 8, 10, Right),
    label(" Sesterzen.", 57, 8, 11),
    button(event::kContinue, "Weiter", 28, 10, 12, Default),
};

// The goods in rows 4 to 10 share one set of columns: name from 4, amount from 16, unit from 29.
// The amount ends before column 28, which leaves one free cell before the unit, so these units
// need no leading space. The unit belongs to the good: Pfund for Datteln, Silber and Gold, Fuß for
// Leinen, Teppiche and Papyrus, Stück for Elfenbein.
constexpr ControlTemplate kBilanz2[] = {
    label("Sie ernteten ", 2, 1, 13),
    text(harvest::kHarvest, "0", 15, 1, 12, Right),
    label("Scheffel Getreide", 28, 1, 18),
    icon(-1, "urne1", 49, 1),
    label("Es trafen ein :", 2, 3, 16),
    label("Datteln :", 4, 4, 12),
    text(harvest::kDattelnCargo, "0", 16, 4, 12, Right),
    label("Pfund", 29, 4, 6),
    label("Silber :", 4, 5, 12),
    text(harvest::kSilberCargo, "0", 16, 5, 12, Right),
    label("Pfund", 29, 5, 6),
    icon(-1, "sack1", 49, 5),
    label("Gold :", 4, 6, 12),
    text(harvest::kGoldCargo, "0", 16, 6, 12, Right),
    label("Pfund", 29, 6, 6),
    label("Leinen :", 4, 7, 12),
    text(harvest::kLeinenCargo, "0", 16, 7, 12, Right),
    label("Fuß", 29, 7, 6),
    label("Teppiche :", 4, 8, 12),
    text(harvest::kTeppicheCargo, "0", 16, 8, 12, Right),
    label("Fuß", 29, 8, 6),
    label("Papyrus :", 4, 9, 12),
    text(harvest::kPapyrusCargo, "0", 16, 9, 12, Right),
    label("Fuß", 29, 9, 6),
    label("Elfenbein :", 4, 10, 12),
    text(harvest::kElfenbeinCargo, "0", 16, 10, 12, Right),
    label("Stück", 29, 10, 6),
    label("Der Verlust von Sklaven beträgt :", 2, 12, 34),
    text(harvest::kSlaveLoss, "0", 36, 12, 4, Right),
    label("%", 41, 12, 2),
    icon(-1, "sklave2", 49, 11),
    button(harvest::kContinue, "Weiter", 22, 14, 12, Default),
};

// The values stand in columns 36 to 45 in both halves, so the losses above and the gains below
// line up. Labels after a value start at 46 with a space.
constexpr ControlTemplate kBilanz3[] = {
    label("Ihr Verlust an Soldaten :", 2, 1, 33),
    text(campaign::kSoldierLoss, "0", 36, 1, 10, Right),
    label("und Reitern :", 2, 2, 33),
    text(campaign::kRiderLoss, "0", 36, 2, 10, Right),
    label("Von Ihren Kaperschiffen sanken :", 2, 3, 33),
    text(campaign::kPrivateerLoss, "0", 36, 3, 10, Right),
    icon(-1, "Soldat1", 60, 1),
    label("Es wurden", 2, 5, 33),
    text(campaign::kLandGain, "0", 36, 5, 10, Right),
    label(" Morgen erobert.", 46, 5, 19),
    label("Es wurden ", 2, 6, 33),
    text(campaign::kSlavesCaptured, "0", 36, 6, 10, Right),
    label(" Sklaven gefangen.", 46, 6, 19),
    label("Ihr Anteil an der Beute beträgt", 2, 7, 33),
    text(campaign::kBooty, "0", 36, 7, 10, Right),
    label(" Sesterzen.", 46, 7, 19),
    label("Es wurden ", 2, 8, 33),
    text(campaign::kShipsCaptured, "0", 36, 8, 10, Right),
    label(" Schiffe gekapert.", 46, 8, 19),
    button(campaign::kContinue, "Weiter", 28, 10, 12, Default),
};

// The rows read as one sentence: kSentence, the fixed words "wirtschaftlichen Erfolge", the title
// and "nennen." Whatever text is put into kSentence must lead into those fixed words. It has two
// rows, 3 and 4, before the fixed line at row 5. The title's 40 cells end at column 52, clear of
// the eagle at 55.
constexpr ControlTemplate kBilanz4[] = {
    label("SIE WERDEN BEFÖRDERT!", 2, 1, 60, Center),
    block(promotion::kSentence, "", 2, 3, 60, 2, Center),
    label("wirtschaftlichen Erfolge", 2, 5, 60, Center),
    icon(-1, "Adler1", 4, 6),
    text(promotion::kTitle, "", 12, 7, 40, Center),
    icon(-1, "Adler1", 55, 6),
    label("nennen.", 2, 9, 60, Center),
    button(promotion::kInfo, "Info", 16, 11, 12),
    button(promotion::kContinue, "Weiter", 36, 11, 12, Default),
};

// The two text blocks touch, rows 3 to 7 and 8 to 12, so a blank line between them has to come
// from the texts themselves. Each has five rows of 70 cells to fit a translated text into.
constexpr ControlTemplate kInformation[] = {
    text(rank_info::kTitle, "", 2, 1, 70, Center),
    block(rank_info::kFirstText, "", 2, 3, 70, 5),
    block(rank_info::kSecondText, "", 2, 8, 70, 5),
    button(rank_info::kBack, "Zurück", 31, 14, 12, Default),
};

// The text starts at column 9 to leave room for the heart at column 2.
constexpr ControlTemplate kHeirat[] = {
    label("Sie heiraten !", 2, 1, 58, Center),
    icon(-1, "herz1", 2, 3),
    block(marriage::kText, "", 9, 3, 50, 4),
    button(marriage::kContinue, "Weiter", 25, 8, 12, Default),
};

// The first text has eight rows from row 4, the second seven from row 12, so the longer text
// belongs in the first. Row 19 stays free above the button.
constexpr ControlTemplate kBilanz5[] = {
    label(" Das Jahr", 2, 1, 9),
    text(chronicle::kYear, "", 11, 1, 14),
    text(chronicle::kWarLine, "", 2, 2, 74),
    block(chronicle::kFirstText, "", 2, 4, 74, 8),
    block(chronicle::kSecondText, "", 2, 12, 74, 7),
    button(chronicle::kContinue, "Weiter", 33, 20, 12, Default),
};

// Width and height are cells times 4 and 8, here 272 by 96. The height has to cover the button
// row: row 10 of 12.
constexpr ui::DialogTemplate kBilanz1Tpl{event::kName, N_("Bilanz"), 68 * 4, 12 * 8, kBilanz1};
constexpr ui::DialogTemplate kBilanz2Tpl{harvest::kName, N_("Ergebnis des Handelns"), 56 * 4,
                                         16 * 8, kBilanz2};
constexpr ui::DialogTemplate kBilanz3Tpl{campaign::kName, N_("Ergebnis der Kriegsführung"), 68 * 4,
                                         12 * 8, kBilanz3};
constexpr ui::DialogTemplate kBilanz4Tpl{promotion::kName, N_("Beförderung"), 64 * 4, 13 * 8,
                                         kBilanz4};
constexpr ui::DialogTemplate kInformationTpl{rank_info::kName, N_("Information"), 74 * 4, 16 * 8,
                                             kInformation};
constexpr ui::DialogTemplate kHeiratTpl{marriage::kName, "", 62 * 4, 10 * 8, kHeirat};
constexpr ui::DialogTemplate kBilanz5Tpl{chronicle::kName, "", 78 * 4, 22 * 8, kBilanz5};

// The entries point to constants that live as long as the program, so the pointers may be kept. A
// new template needs its line here and a higher count; a count above the number of entries would
// put null pointers into the registry.
constexpr std::array<const ui::DialogTemplate*, 7> kGroup{
    &kBilanz1Tpl,     &kBilanz2Tpl, &kBilanz3Tpl, &kBilanz4Tpl,
    &kInformationTpl, &kHeiratTpl,  &kBilanz5Tpl};

} // namespace

// allTemplates() places this group after the main window's and before the actions', so a name used
// in both earlier groups resolves to the main window's template.
std::span<const ui::DialogTemplate* const> yearEndTemplates() {
    return kGroup;
}

} // namespace marvola::resources
