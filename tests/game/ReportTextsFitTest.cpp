// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "sim/Career.h"
#include "sim/Chronicle.h"
#include "sim/Marriage.h"
#include "sim/WarCalendar.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace marvola {
namespace {

using namespace ids;

// Measures report texts against the dialog controls that display them. A text comes from the
// simulation's chronicle, career or marriage code, or is composed here as a long case; control()
// finds its field by template name and id, and ui::textFits decides. Loop values are streamed into
// several checks so that a failure names its year or rank.
const ui::ControlTemplate& control(std::string_view dialog, int id) {
    const auto* t = resources::findTemplate(dialog);
    EXPECT_NE(t, nullptr) << dialog;
    for (const auto& c : t->controls)
        if (c.id == id)
            return c;
    // The caller needs a reference even for an unknown id, so the failure is recorded and the
    // first control stands in.
    ADD_FAILURE() << dialog << " has no control " << id;
    return t->controls.front();
}

// The long texts the reports show must fit their fields in every front end:
// nothing of a chronicle page or an office's description may be cut off.
TEST(ReportTexts, EveryChronicleTextFitsItsField) {
    for (const auto& entry : chronicleTexts) {
        EXPECT_TRUE(ui::textFits(control(chronicle::kName, chronicle::kFirstText), entry.first))
            << entry.year;
        EXPECT_TRUE(ui::textFits(control(chronicle::kName, chronicle::kSecondText), entry.second))
            << entry.year;
    }
    for (int year = 0; year <= 202; ++year) {
        // Years without an enemy are measured too: chronicleFor then gets nullopt, and the war
        // line it returns must still fit.
        const auto enemy = enemyForYear(static_cast<int16_t>(year), false);
        const auto report = chronicleFor(static_cast<int16_t>(year), false,
                                         enemy ? std::optional<std::string>(*enemy) : std::nullopt);
        EXPECT_TRUE(ui::textFits(control(chronicle::kName, chronicle::kWarLine), report.warLine))
            << year;
    }
}

TEST(ReportTexts, EveryOfficeDescriptionFitsItsField) {
    for (int rank = 0; rank < kRankCount; ++rank) {
        const auto info = rankInfoTexts(rank);
        EXPECT_TRUE(ui::textFits(control(rank_info::kName, rank_info::kFirstText), info.first))
            << rank;
        EXPECT_TRUE(ui::textFits(control(rank_info::kName, rank_info::kSecondText), info.second))
            << rank;
        // The title appears in the promotion dialog, not in the rank info, so it is measured
        // against another template.
        EXPECT_TRUE(ui::textFits(control(promotion::kName, promotion::kTitle), titleForRank(rank)))
            << rank;
    }
}

TEST(ReportTexts, WeddingsEventsAndPromotionsFit) {
    for (int outcome = 0; outcome < 3; ++outcome) {
        // A fresh state for each outcome keeps the three weddings independent of each other.
        GameState s;
        EXPECT_TRUE(ui::textFits(control(marriage::kName, marriage::kText),
                                 arrangeMarriage(s, outcome).text));
    }
    // The longest event message: a flood with the largest loss.
    const std::string flood =
        "536870911 Morgen Ihres Landes werden bei einer Flutkatastrophe davongespühlt. ";
    EXPECT_TRUE(ui::textFits(control(event::kName, event::kMessage), flood));
    // A loaded name may have 25 characters.
    const std::string sentence = std::string(25, 'M') + " darf sich, Dank seiner hervorragenden";
    // M is among the widest letters in a proportional font, so 25 of them plus the 38 fixed
    // characters make a demanding line of 63.
    EXPECT_TRUE(ui::textFits(control(promotion::kName, promotion::kSentence), sentence));
}

} // namespace
} // namespace marvola
