// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/KeypadDialog.h"
#include "ScriptedServices.h"
#include "resources/WarIds.h"

namespace marvola {
namespace {

using namespace ids::keypad;
using testing::ScriptedServices;

// A bare keypad dialog on a template that has kAction and kBack.
struct Bare final : KeypadDialog {
    Bare() : KeypadDialog(ids::soldiers_deal::kName) { handleActionAndBack(); }
};

// A key works on the keypad's own display, so a 3 pressed after typing 42 gives 3 and not 423. A
// negative amount does not end the dialog, which is why the script goes on after the first
// kAction.
TEST(KeypadDialog, KeysOverwriteTypedTextAndActionsReadTheField) {
    ScriptedServices ui;
    Bare d;
    d.resetKeypad();
    ui.expect(kAmountField, "")
        .type(kAmountField, "42")
        .click(kDigit3)
        .expect(kAmountField, "3")
        .click(kBackspace)
        .expect(kAmountField, "0")
        .type(kAmountField, "-5")
        .click(kAction) // negative: stays open
        .type(kAmountField, "42")
        .click(kAction);
    EXPECT_EQ(ui.runModal(d), kAction);
    EXPECT_EQ(d.amount(), 42);

    // Unreadable text still ends the dialog, with an amount of 0.
    Bare invalid;
    ui.type(kAmountField, "4 2").click(kAction);
    EXPECT_EQ(ui.runModal(invalid), kAction);
    EXPECT_EQ(invalid.amount(), 0);

    // Leaving by kBack does not take over the field, so amount() stays 0 despite the typed 9.
    Bare back;
    ui.type(kAmountField, "9").click(kBack);
    EXPECT_EQ(ui.runModal(back), kBack);
    EXPECT_EQ(back.amount(), 0);
    EXPECT_TRUE(ui.done());
}

// Seven divided by zero puts the display into an error that a digit does not clear; kClear does.
TEST(KeypadDialog, TheDisplayReachesTheFieldThroughEveryKey) {
    ScriptedServices ui;
    Bare d;
    d.resetKeypad();
    ui.click(kDigit7)
        .click(kDivide)
        .click(kDigit0)
        .click(kEquals)
        .expect(kAmountField, "Error")
        .click(kDigit5)
        .expect(kAmountField, "Error");
    ui.click(kClear).expect(kAmountField, "0").close();
    EXPECT_EQ(ui.runModal(d), ui::kClosedByWindow);
}

} // namespace
} // namespace marvola
