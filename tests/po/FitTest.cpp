// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "sim/Career.h"
#include "sim/Chronicle.h"
#include "sim/Marriage.h"
#include "sim/WarCalendar.h"
#include "ui/ShownText.h"
#include "ui/TextLayout.h"
#include "ui/Translate.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

namespace marvola {
namespace {

using namespace ids;
using ui::ControlKind;
using ui::Language;

struct LanguageScope {
    explicit LanguageScope(Language l) { ui::setLanguage(l); }
    ~LanguageScope() { ui::setLanguage(Language::German); }
};

bool hasLetter(std::string_view s) {
    for (const char c : s)
        if (std::isalpha(static_cast<unsigned char>(c)) != 0 || (c & 0x80) != 0)
            return true;
    return false;
}

bool shownAsIs(ControlKind k) {
    return k == ControlKind::Edit || k == ControlKind::Icon;
}

const ui::ControlTemplate* control(std::string_view dialog, int id) {
    for (const auto& c : resources::findTemplate(dialog)->controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

// A German text of a window as it is shown now, and where it does not fit.
struct Clipped {
    std::string where;
    std::string shown;
};

void check(std::vector<Clipped>& clipped, std::string_view dialog, const ui::ControlTemplate& c,
           std::string_view german) {
    const std::string shown = ui::shown(german, dialog);
    if (!ui::textFits(c, shown))
        clipped.push_back({std::string(dialog) + " " + std::to_string(c.id), shown});
}

// Every text of every template, and the long texts the reports put into
// them, laid out on the template's cells in the current language.
std::vector<Clipped> clippedTexts() {
    std::vector<Clipped> clipped;
    for (const auto* t : resources::allTemplates())
        for (const auto& c : t->controls)
            if (!shownAsIs(c.kind))
                check(clipped, t->name, c, c.text);
    for (const auto& entry : chronicleTexts) {
        check(clipped, chronicle::kName, *control(chronicle::kName, chronicle::kFirstText),
              entry.first);
        check(clipped, chronicle::kName, *control(chronicle::kName, chronicle::kSecondText),
              entry.second);
    }
    for (int year = 0; year <= 202; ++year) {
        const auto enemy = enemyForYear(static_cast<int16_t>(year), false);
        const auto report = chronicleFor(static_cast<int16_t>(year), false,
                                         enemy ? std::optional<std::string>(*enemy) : std::nullopt);
        check(clipped, chronicle::kName, *control(chronicle::kName, chronicle::kWarLine),
              report.warLine);
        check(clipped, chronicle::kName, *control(chronicle::kName, chronicle::kYear),
              report.yearLabel);
    }
    for (int rank = 0; rank < kRankCount; ++rank) {
        const auto info = rankInfoTexts(rank);
        check(clipped, rank_info::kName, *control(rank_info::kName, rank_info::kFirstText),
              info.first);
        check(clipped, rank_info::kName, *control(rank_info::kName, rank_info::kSecondText),
              info.second);
        check(clipped, promotion::kName, *control(promotion::kName, promotion::kTitle),
              titleForRank(rank));
    }
    for (int outcome = 0; outcome < 3; ++outcome) {
        GameState s;
        check(clipped, marriage::kName, *control(marriage::kName, marriage::kText),
              arrangeMarriage(s, outcome).text);
    }
    check(clipped, event::kName, *control(event::kName, event::kMessage),
          "536870911 Morgen Ihres Landes werden bei einer Flutkatastrophe davongespühlt. ");
    check(clipped, promotion::kName, *control(promotion::kName, promotion::kSentence),
          std::string(25, 'M') + " darf sich, Dank seiner hervorragenden");
    return clipped;
}

// In German and in English nothing is cut off.
TEST(Fit, EveryTextFitsItsControlInGermanAndEnglish) {
    for (const Language l : {Language::German, Language::English}) {
        LanguageScope scope(l);
        for (const auto& c : clippedTexts())
            ADD_FAILURE() << ui::languageCode(l) << ": " << c.where << " clips \"" << c.shown
                          << "\"";
    }
}

// The pseudo-language shows where a layout has no room for a longer
// language: listed, not failed, since German fills many controls.
TEST(Fit, PseudoLanguageShowsWhereLayoutsClip) {
    LanguageScope scope(Language::Pseudo);
    const auto clipped = clippedTexts();
    for (const auto& c : clipped)
        std::cout << "qps: " << c.where << " clips \"" << c.shown << "\"\n";
    RecordProperty("clipped", static_cast<int>(clipped.size()));
}

// Every text a template shows is a message: in the pseudo-language, whose
// catalog is the template of all messages, each one comes out changed.
TEST(Fit, EveryTemplateTextIsMarked) {
    LanguageScope scope(Language::Pseudo);
    for (const auto* t : resources::allTemplates()) {
        SCOPED_TRACE(std::string(t->name));
        if (hasLetter(t->caption)) {
            EXPECT_NE(ui::shownCaption(*t), t->caption);
        }
        for (const auto& c : t->controls)
            if (!shownAsIs(c.kind) && hasLetter(c.text)) {
                EXPECT_NE(ui::shown(c.text, t->name), c.text) << c.id;
            }
    }
    const auto& menu = resources::mainMenu();
    for (const auto& popup : menu.popups) {
        EXPECT_NE(ui::shownMenuText(menu, popup.text), popup.text);
        for (const auto& item : popup.items)
            if (item.id != 0) {
                EXPECT_NE(ui::shownMenuText(menu, item.text), item.text);
            }
    }
}

} // namespace
} // namespace marvola
