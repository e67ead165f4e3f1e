#include "resources/Templates.h"

#include <gtest/gtest.h>

#include <string>

namespace marvola {
namespace {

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
    for (const Case c :
         {Case{"VERKAUF", true}, Case{"SKLAVENKAUF1", true}, Case{"LANDKAUF", true},
          Case{"SCHIFFEKAUF", true}, Case{"SOLDATENKAUF", true}, Case{"REITERKAUF", true},
          Case{"KRIEGFUEHREN", true}, Case{"ABGABEN", true}, Case{"HANDELSSCHIFFESENDEN", false},
          Case{"KSCHIFFESENDEN", false}}) {
        SCOPED_TRACE(std::string(c.name));
        const auto* t = resources::findTemplate(c.name);
        ASSERT_NE(t, nullptr);
        for (char key : std::string_view("0123456789+-*/=C")) {
            const auto* b = control(*t, key, ui::ControlKind::Button);
            ASSERT_NE(b, nullptr) << key;
            EXPECT_EQ(b->text, std::string(1, key));
        }
        const auto* back = control(*t, 8, ui::ControlKind::Button);
        EXPECT_EQ(back != nullptr, c.backspace);
        if (back != nullptr) {
            EXPECT_EQ(back->text, "<-");
        }
        EXPECT_NE(control(*t, 1107, ui::ControlKind::Edit), nullptr);
        if (!c.backspace) {
            EXPECT_EQ(control(*t, 10, ui::ControlKind::Button), nullptr);
        }
    }
}

TEST(ActionTemplates, TheMapButtonIsDisabledAndSalonaeSharesTheGroupId) {
    const auto* t = resources::findTemplate("HANDELSSCHIFFESENDEN");
    ASSERT_NE(t, nullptr);
    const auto* map = control(*t, 1300, ui::ControlKind::Button);
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(ui::hasStyle(*map, ui::Disabled));
    EXPECT_EQ(control(*t, 108, ui::ControlKind::Radio)->text, "Salonae");
    EXPECT_EQ(control(*t, 108, ui::ControlKind::Group)->text, "Orte");
}

} // namespace
} // namespace marvola
