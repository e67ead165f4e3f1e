#include "actions/KeypadDialog.h"
#include "ScriptedServices.h"

namespace marvola {
namespace {

using testing::ScriptedServices;

// A bare keypad dialog on a template that has 1101 and 1102.
struct Bare final : KeypadDialog {
    Bare() : KeypadDialog("SOLDATENKAUF") {}
};

TEST(KeypadDialog, KeysOverwriteTypedTextAndActionsReadTheField) {
    ScriptedServices ui;
    Bare d;
    d.resetKeypad();
    ui.expect(1107, "")
        .type(1107, "42")
        .click('3')
        .expect(1107, "3")
        .click(8)
        .expect(1107, "0")
        .type(1107, "-5")
        .click(1101) // negative: stays open
        .type(1107, "42")
        .click(1101);
    EXPECT_EQ(ui.runModal(d), 1101);
    EXPECT_EQ(d.amount(), 42);

    Bare invalid;
    ui.type(1107, "4 2").click(1101);
    EXPECT_EQ(ui.runModal(invalid), 1101);
    EXPECT_EQ(invalid.amount(), 0);

    Bare back;
    ui.type(1107, "9").click(1102);
    EXPECT_EQ(ui.runModal(back), 1102);
    EXPECT_EQ(back.amount(), 0);
    EXPECT_TRUE(ui.done());
}

TEST(KeypadDialog, TheDisplayReachesTheFieldThroughEveryKey) {
    ScriptedServices ui;
    Bare d;
    d.resetKeypad();
    ui.click('7')
        .click('/')
        .click('0')
        .click('=')
        .expect(1107, "Error")
        .click('5')
        .expect(1107, "Error");
    ui.click('C').expect(1107, "0").close();
    EXPECT_EQ(ui.runModal(d), ui::kClosedByWindow);
}

} // namespace
} // namespace marvola
