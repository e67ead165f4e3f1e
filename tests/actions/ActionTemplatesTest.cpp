// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/DonationIds.h"
#include "resources/Templates.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"

#include <gtest/gtest.h>

#include <string>

namespace marvola {
namespace {

using namespace ids;

// Finds a control by id and kind together, or gives nullptr, so that two controls sharing an id
// can still be told apart. The tests below use it to check the dialog templates: one walks the
// amount dialogs for their keypad, the other looks at the trade ship dialog's map button and port
// labels.
const ui::ControlTemplate* control(const ui::DialogTemplate& t, int id, ui::ControlKind kind) {
    for (const auto& c : t.controls)
        if (c.id == id && c.kind == kind)
            return &c;
    return nullptr;
}

TEST(ActionTemplates, EveryAmountDialogCarriesTheKeypad) {
    struct Case {
        std::string_view name;
        bool backspace;
    };
    for (const Case c : {Case{goods_sale::kName, true}, Case{slaves_deal::kName, true},
                         Case{land_deal::kName, true}, Case{ships_deal::kName, true},
                         Case{soldiers_deal::kName, true}, Case{riders_deal::kName, true},
                         Case{war::kName, true}, Case{donations::kName, true},
                         Case{trade_ships::kName, false}, Case{privateers::kName, false}}) {
        // Names the dialog in each failure message, as the checks below are the same for all ten.
        SCOPED_TRACE(std::string(c.name));
        const auto* t = resources::findTemplate(c.name);
        ASSERT_NE(t, nullptr);
        // A key's id is the character code of its text.
        for (char key : std::string_view("0123456789+-*/=C")) {
            // The character is passed as the id, so '+' looks for control 43.
            const auto* b = control(*t, key, ui::ControlKind::Button);
            // A missing key ends the whole test here, before the pointer is used; the dialogs
            // after it are then not checked.
            ASSERT_NE(b, nullptr) << key;
            EXPECT_EQ(b->text, std::string(1, key));
        }
        // Not asserted, because a missing back-space is the expected result for trade ships and
        // privateers.
        const auto* back = control(*t, keypad::kBackspace, ui::ControlKind::Button);
        EXPECT_EQ(back != nullptr, c.backspace);
        if (back != nullptr) {
            EXPECT_EQ(back->text, "<-");
        }
        EXPECT_NE(control(*t, keypad::kAmountField, ui::ControlKind::Edit), nullptr);
        // Dialogs without back-space must lack the kAll button too. For the others its presence is
        // not checked either way.
        if (!c.backspace) {
            EXPECT_EQ(control(*t, keypad::kAll, ui::ControlKind::Button), nullptr);
        }
    }
}

TEST(ActionTemplates, TheMapButtonIsDisabledAndSalonaeSharesTheGroupId) {
    const auto* t = resources::findTemplate(trade_ships::kName);
    ASSERT_NE(t, nullptr);
    const auto* map = control(*t, trade_ships::kMap, ui::ControlKind::Button);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(ui::hasStyle(*map, ui::Disabled));
    EXPECT_EQ(control(*t, trade_ships::kSalonaeRadio, ui::ControlKind::Radio)->text, "Salonae");
    EXPECT_EQ(control(*t, trade_ships::kPortsGroup, ui::ControlKind::Group)->text, "Orte");
}

} // namespace
} // namespace marvola
