// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Templates.h"
#include "resources/DonationIds.h"
#include "resources/MainWindowIds.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"
#include "resources/YearEndIds.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace marvola::resources {
namespace {

using ui::ControlKind;

// Checks the dialog templates as data, without opening a window. One test walks them all and
// measures their controls in dialog units and, through ui::toCells, in terminal cells, using the
// rectangle helpers defined first. Another compares the templates in both directions with a
// hand-kept list of name constants, and the last looks at the main window's menu. Most checks are
// EXPECTs under a SCOPED_TRACE, so one run can report several faults and still tell which template
// and control each belongs to.
bool overlaps(const ui::Rect& a, const ui::Rect& b) {
    // Strict comparisons, so rectangles that only share an edge do not overlap: x 0 with w 10
    // beside x 10 fails on 10 < 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const ui::Rect& outer, const ui::Rect& inner) {
    // The edges are inclusive, so a control may fill its dialog exactly.
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

ui::Rect cellsAsRect(const ui::CellRect& c) {
    return {c.col, c.row, c.cols, c.rows};
}

// Walks every template once: the checks that keep each one drawable by every
// front end, within an 80 x 25 terminal, without clipped or hidden controls.
TEST(Templates, EveryTemplateIsDrawable) {
    // Without templates the loops below would pass having checked nothing.
    ASSERT_FALSE(allTemplates().empty());
    std::set<std::string_view> names;
    for (const auto* t : allTemplates()) {
        SCOPED_TRACE(std::string(t->name));
        EXPECT_TRUE(names.insert(t->name).second) << "template name twice";
        // At 4 units to a column and 8 to a row, 312 by 184 gives 78 columns by 23 rows, which
        // fits the 80 by 25 terminal.
        EXPECT_LE(t->width, 312);
        EXPECT_LE(t->height, 184);
        const ui::Rect dialog{0, 0, t->width, t->height};
        std::set<int> ids;
        for (const auto& c : t->controls) {
            SCOPED_TRACE(std::string(c.text));
            EXPECT_TRUE(contains(dialog, c.rect));
            EXPECT_TRUE(contains(ui::Rect{0, 0, t->width / 4, t->height / 8},
                                 cellsAsRect(ui::toCells(c.rect))));
            if (c.kind != ControlKind::Icon && c.kind != ControlKind::Edit) {
                EXPECT_TRUE(ui::textFits(c, c.text)) << "text does not fit its rectangle";
            }
            if (c.id == ui::kNoId)
                continue;
            // A group box may share its id with the radio button it frames.
            const bool sharedWithRadio =
                c.kind == ControlKind::Group || c.kind == ControlKind::Radio;
            // The insert stands first so that the ids of groups and radio buttons are recorded
            // too: a push button that repeats one later still fails.
            if (!ids.insert(c.id).second && !sharedWithRadio)
                ADD_FAILURE() << "id " << c.id << " twice";
        }
        for (std::size_t i = 0; i < t->controls.size(); ++i)
            for (std::size_t j = i + 1; j < t->controls.size(); ++j) {
                const auto& a = t->controls[i];
                const auto& b = t->controls[j];
                if (a.kind == ControlKind::Group || b.kind == ControlKind::Group)
                    continue; // group boxes frame other controls
                EXPECT_FALSE(overlaps(a.rect, b.rect)) << a.text << " / " << b.text;
                // Controls that are apart in dialog units can still meet once converted to cells,
                // so each pair is tested in both.
                EXPECT_FALSE(
                    overlaps(cellsAsRect(ui::toCells(a.rect)), cellsAsRect(ui::toCells(b.rect))))
                    << "in cells: " << a.text << " / " << b.text;
            }
    }
}

// Every name a dialog object can be given is a template, and every template
// has its name among them.
TEST(Templates, EveryTemplateNameConstantNamesATemplate) {
    // Kept by hand: a new template needs its constant here, or the last loop of this test fails.
    const std::string_view names[] = {
        ids::main_window::kName,
        ids::intro::kName,
        ids::about::kName,
        ids::game_info::kName,
        ids::event::kName,
        ids::harvest::kName,
        ids::campaign::kName,
        ids::promotion::kName,
        ids::rank_info::kName,
        ids::marriage::kName,
        ids::chronicle::kName,
        ids::trade_menu::kName,
        ids::ships_menu::kName,
        ids::goods_sale::kName,
        ids::slaves_deal::kName,
        ids::land_deal::kName,
        ids::ships_deal::kName,
        ids::trade_ships::kName,
        ids::privateers::kName,
        ids::war_menu::kName,
        ids::soldiers_deal::kName,
        ids::riders_deal::kName,
        ids::war::kName,
        ids::donations::kName,
        ids::history_window::kName,
        ids::language_choice::kName,
    };
    std::set<std::string_view> named;
    for (const auto name : names) {
        const auto* t = findTemplate(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->name, name);
        named.insert(name);
    }
    for (const auto* t : allTemplates())
        EXPECT_TRUE(named.count(t->name)) << t->name << " has no name constant";
}

TEST(Templates, MainWindowCarriesTheMenu) {
    const auto* main = findTemplate(ids::main_window::kName);
    ASSERT_NE(main, nullptr);
    // Compares addresses: the template must point at the very menu object that mainMenu() returns.
    ASSERT_EQ(main->menu, &mainMenu());
    ASSERT_EQ(mainMenu().popups.size(), 2u);
    EXPECT_EQ(mainMenu().name, ids::main_menu::kName);
    EXPECT_EQ(mainMenu().popups[0].text, "&Spiel");
    EXPECT_TRUE(mainMenu().popups[1].rightAligned);
    EXPECT_EQ(findTemplate("NOSUCH"), nullptr);
}

} // namespace
} // namespace marvola::resources
