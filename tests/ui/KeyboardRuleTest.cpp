// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardRule.h"
#include "resources/Templates.h"
#include "ui/DialogWindow.h"
#include "ui/ServiceWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvola::ui {
namespace {

using namespace keyboard;

class Plain final : public Dialog {
  public:
    explicit Plain(std::string name) : Dialog(std::move(name)) {}
};

// A window of one of the game's templates, with nothing behind its buttons.
struct Open {
    explicit Open(std::string_view name)
        : dialog(std::string(name)), window(*resources::findTemplate(name), dialog) {}
    // Members are initialised in the order they are declared, and the window's constructor takes
    // the dialog, so the dialog has to stay first.
    Plain dialog;
    DialogWindow window;

    // The rule speaks in indices into controls(), the tests in control ids. find() points into
    // that same array, so the distance from its start is the index; an unknown id gives kNone.
    int index(int id) const {
        const auto* c = window.find(id);
        return c == nullptr ? kNone : static_cast<int>(c - window.controls().data());
    }
    // Passes kNone through, so that a test can compare an answer of the rule with kNone without
    // looking first whether there is a target.
    int id(int index) const {
        return index == kNone ? kNone : window.controls()[static_cast<std::size_t>(index)].tpl->id;
    }
    std::vector<int> tabIds() const {
        std::vector<int> ids;
        for (int i : tabOrder(window))
            ids.push_back(id(i));
        return ids;
    }
};

TEST(KeyboardRule, TheFocusStartsInTheAmountFieldOfEveryKeypadDialog) {
    for (const auto* tpl : resources::allTemplates()) {
        Open o(tpl->name);
        if (o.window.find(1107) == nullptr)
            continue;
        EXPECT_EQ(o.id(initialFocus(o.window)), 1107) << tpl->name;
        // This is why Enter in the amount field does nothing: with an edit field focused,
        // enterTarget falls back on the default button, and here there is none.
        EXPECT_EQ(defaultButton(o.window), kNone) << tpl->name << " has a default button";
    }
}

TEST(KeyboardRule, ReportsStartOnTheirDefaultButton) {
    Open o("BILANZ1");
    const int focus = initialFocus(o.window);
    EXPECT_EQ(focus, defaultButton(o.window));
    EXPECT_EQ(o.window.controls()[static_cast<std::size_t>(focus)].text, "Weiter");
}

TEST(KeyboardRule, TabGoesFieldThenOwnButtonsThenKeypadRowByRowThenRadioGroups) {
    Open o("HANDELSSCHIFFESENDEN");
    const auto ids = o.tabIds();
    // Stops the test before ids[0] and ids[1] are read from a list too short for them.
    ASSERT_GE(ids.size(), 4U);
    EXPECT_EQ(ids[0], 1107);
    EXPECT_EQ(ids[1], 1105) << "Senden follows the field";
    // The keypad, read as it is laid out, then the ports as one stop.
    const std::vector<int> keys{'7', '8', '9', '/', 'C', '4', '5', '6',
                                '*', '1', '2', '3', '-', '=', '0', '+'};
    // The keypad's buttons have the character they show as their id, so searching for '7' finds
    // the top left key. The 16 keys must follow from there without a gap: five in the first row,
    // four in the second and third, three in the last.
    auto first = std::find(ids.begin(), ids.end(), '7');
    ASSERT_NE(first, ids.end());
    EXPECT_EQ(std::vector<int>(first, first + static_cast<long>(keys.size())), keys);
    EXPECT_EQ(ids.back(), 106) << "the port group, by its first button while none is checked";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 107), 0);
    // The disabled map button is no stop.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1300), 0);
}

TEST(KeyboardRule, TabWrapsAndARadioGroupIsOneStopAtItsCheckedButton) {
    Open o("HANDELSSCHIFFESENDEN");
    // The group's stop moves with the check mark: unchecked it was 106, the first button, and now
    // it is 109.
    o.window.setChecked(109, true);
    const auto order = tabOrder(o.window);
    EXPECT_EQ(o.id(order.back()), 109);
    EXPECT_EQ(nextStop(o.window, order.back(), 1), order.front());
    EXPECT_EQ(nextStop(o.window, order.front(), -1), order.back());
    // From any button of the group, Tab goes on from the group's stop.
    EXPECT_EQ(nextStop(o.window, o.index(111), 1), order.front());
}

// from and to are control ids, turned into indices and back by Open, so the table can be read
// against the keypad.
struct ArrowCase {
    int from;
    Arrow arrow;
    int to; // kNone: the rule leaves the key alone
};

class KeypadArrows : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(KeypadArrows, MoveByPosition) {
    Open o("SOLDATENKAUF");
    const auto& c = GetParam();
    EXPECT_EQ(o.id(arrowTarget(o.window, o.index(c.from), c.arrow)), c.to);
}

// Unlike a radio group, the keypad does not wrap: 7 is in the top left corner, so Up and Left give
// kNone. The 8 without quotes below C is a control id of its own, not the key '8', whose id is the
// character's code.
INSTANTIATE_TEST_SUITE_P(
    Keypad, KeypadArrows,
    ::testing::Values(ArrowCase{'5', Arrow::Up, '8'}, ArrowCase{'5', Arrow::Down, '2'},
                      ArrowCase{'5', Arrow::Left, '4'}, ArrowCase{'5', Arrow::Right, '6'},
                      ArrowCase{'7', Arrow::Up, kNone}, ArrowCase{'7', Arrow::Left, kNone},
                      ArrowCase{'C', Arrow::Down, 8}, ArrowCase{'2', Arrow::Down, '0'},
                      ArrowCase{'0', Arrow::Right, '+'}));

TEST(KeyboardRule, ArrowsMoveWithinARadioGroupAndPressTheButton) {
    Open o("HANDELSSCHIFFESENDEN");
    // arrowTarget only answers where the key would lead and changes nothing, so both questions
    // start from 106. Down gives 107; Up from the first button goes round to the last, 112.
    const int target = arrowTarget(o.window, o.index(106), Arrow::Down);
    EXPECT_EQ(o.id(target), 107);
    EXPECT_TRUE(arrowPresses(o.window, target));
    EXPECT_EQ(o.id(arrowTarget(o.window, o.index(106), Arrow::Up)), 112) << "wraps";
    // Left and Right belong to the cursor of an edit field.
    EXPECT_EQ(arrowTarget(o.window, o.index(1107), Arrow::Left), kNone);
}

TEST(KeyboardRule, EnterPressesTheFocusedButtonAndNeverAKeypadKeyByItself) {
    Open o("HANDELSSCHIFFESENDEN");
    EXPECT_EQ(enterTarget(o.window, o.index(1107)), kNone) << "no default button";
    EXPECT_EQ(o.id(enterTarget(o.window, o.index(1105))), 1105);
    EXPECT_EQ(o.id(enterTarget(o.window, o.index('7'))), '7') << "a focused key is pressed";
    // A focused radio button is not pressed by Enter; the key goes to the default button, which
    // this dialog lacks. Space is the key that presses it.
    EXPECT_EQ(enterTarget(o.window, o.index(106)), kNone);
    Open report("BILANZ1");
    // With no focus at all, Enter still reaches the default button.
    EXPECT_EQ(enterTarget(report.window, kNone), defaultButton(report.window));
}

TEST(KeyboardRule, SpacePressesTheFocusedButtonOrRadioButton) {
    Open o("HANDELSSCHIFFESENDEN");
    EXPECT_EQ(o.id(spaceTarget(o.window, o.index(108))), 108);
    EXPECT_EQ(o.id(spaceTarget(o.window, o.index(1104))), 1104);
    EXPECT_EQ(spaceTarget(o.window, o.index(1107)), kNone);
}

TEST(KeyboardRule, OnlyLettersMarkedWithAnAmpersandAreAccelerators) {
    Open o("HANDEL");
    // "Schiffe" starts with S, but is not marked.
    EXPECT_EQ(mnemonicTarget(o.window, "s"), kNone);
    // The ids 7 to 9 differ from the positions 0 to 2 on purpose of the check: mnemonicTarget
    // answers with a position, so "w" gives 0 and not 7.
    const ControlTemplate marked[] = {
        {ControlKind::Button, 7, "&Weiter", {}},
        {ControlKind::Button, 8, "Zur&ück", {}},
        {ControlKind::Button, 9, "Nichts", {}},
    };
    const DialogTemplate tpl{"T", "", 10, 10, marked};
    Plain d("T");
    DialogWindow w(tpl, d);
    EXPECT_EQ(mnemonicTarget(w, "w"), 0);
    // In UTF-8 "ü" takes two bytes, so the rule has to compare the whole character after the
    // ampersand and not one byte.
    EXPECT_EQ(mnemonicTarget(w, "ü"), 1);
    EXPECT_EQ(mnemonicTarget(w, "n"), kNone);
    // A disabled button loses its accelerator, just as it is no stop for Tab.
    w.setEnabled(7, false);
    EXPECT_EQ(mnemonicTarget(w, "w"), kNone);
}

TEST(KeyboardRule, EscClosesEveryDialogButTheMainWindow) {
    for (const auto* tpl : resources::allTemplates()) {
        Open o(tpl->name);
        EXPECT_EQ(escapeCloses(o.window), tpl->name != "MARVOLA") << tpl->name;
    }
}

TEST(KeyboardRule, ServiceWindowsStartWhereTheirPlayerTypesOrOnTheirDefault) {
    TextInputBox input("c", "p", "Gaius", 11);
    DialogWindow w(input.tpl(), input);
    EXPECT_EQ(w.controls()[static_cast<std::size_t>(initialFocus(w))].tpl->id, service::kEdit);
    QuestionBox question("t", "c");
    DialogWindow q(question.tpl(), question);
    // The question starts on its refusing button, so an Enter typed ahead declines instead of
    // agreeing.
    EXPECT_EQ(q.controls()[static_cast<std::size_t>(initialFocus(q))].text, "Abbrechen");
    FileChoiceBox file(FileMode::Save, "c", "x.sav");
    DialogWindow f(file.tpl(), file);
    EXPECT_EQ(f.controls()[static_cast<std::size_t>(initialFocus(f))].tpl->id, service::kEdit);
}

} // namespace
} // namespace marvola::ui
