// SPDX-License-Identifier: GPL-3.0-or-later
// The reports of a year shown again from the chronicle are the windows the
// year end showed, text for text, the promotion's "Info" included.
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "shell/game/YearEndReports.h"
#include "sim/Career.h"
#include "ui/DialogWindow.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <map>

namespace marvola {
namespace {

using namespace ids;

// Opens every dialog in a window of its template, keeps the texts it shows
// and, in a promotion, presses "Info" once.
class SeenTexts final : public ui::NullServices {
  public:
    struct Seen {
        std::string name;
        std::map<int, std::string> texts;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

    int runModal(ui::Dialog& dialog) override {
        const auto* tpl = resources::findTemplate(dialog.templateName());
        if (tpl == nullptr)
            return NullServices::runModal(dialog);
        ui::DialogWindow window(*tpl, dialog);
        window.open();
        Seen s{dialog.templateName(), {}};
        for (const auto& c : window.controls())
            s.texts[c.tpl->id] = c.text;
        seen.push_back(std::move(s));
        if (dialog.templateName() == promotion::kName)
            window.click(promotion::kInfo);
        return ui::kClosedByWindow;
    }
};

TEST(ReportsAgain, EveryReportOfTheYearEndComesBackAsItWasShown) {
    SeenTexts first;
    YearEndReports reports(first, [] {});
    reports.showEvent({"Ein Sturm zieht über Rom.", 0.5, 0.25, 400});
    reports.showHarvest({17100, {1, 2, 3, 4, 5, 6, 7}, 10});
    reports.showMarriage({"Sie heiraten Julia."});
    reports.showCampaign({1, 2, 3, 4, 5, 6, 7});
    reports.showPromotion({"Gaius darf sich, Dank seiner hervorragenden", " Legat ", 3});
    reports.showChronicle({"201 v.Chr ", "Rom führt Krieg gegen Karthago.", "Hannibal", {}});
    const std::vector<ShownReport> shown = reports.takeShown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(reports.takeShown().empty());

    SeenTexts again;
    for (const ShownReport& report : shown)
        showReportAgain(again, report);
    EXPECT_EQ(again.seen, first.seen);
    ASSERT_EQ(again.seen.size(), 7u);
    EXPECT_EQ(again.seen[5].name, rank_info::kName);
    EXPECT_EQ(again.seen[5].texts[rank_info::kFirstText], rankInfoTexts(3).first);
}

TEST(ReportsAgain, ATemplateThatIsNoReportIsPassedOver) {
    SeenTexts services;
    showReportAgain(services, {"MARVOLA", {{600, "x"}}});
    showReportAgain(services, {"NOSUCH", {}});
    EXPECT_TRUE(services.seen.empty());
    EXPECT_TRUE(services.dialogs.empty());
}

} // namespace
} // namespace marvola
