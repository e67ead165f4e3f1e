// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/KeyboardCases.h"
#include "resources/Templates.h"
#include "ui/DialogWindow.h"
#include "ui/KeyboardRule.h"

#include <gtest/gtest.h>

namespace marvola::testing {
namespace {

using namespace ui::keyboard;

// The rule applied as plainly as a front end can: the cases the front ends
// are held to must first hold here.
class Reference {
  public:
    // The opening focus is read once, here, so the window has to be open before a Reference is
    // built on it.
    explicit Reference(ui::DialogWindow& w) : w_(w), focus_(initialFocus(w)) {}

    void feed(const Keystroke& k) {
        switch (k.key) {
        case Stroke::Tab:
        case Stroke::BackTab:
            focus_ = nextStop(w_, focus_, k.key == Stroke::Tab ? 1 : -1);
            return;
        case Stroke::Enter:
            press(enterTarget(w_, focus_));
            return;
        case Stroke::Space:
            press(spaceTarget(w_, focus_));
            return;
        case Stroke::Escape:
            if (escapeCloses(w_))
                w_.close();
            return;
        case Stroke::Alt:
            press(mnemonicTarget(w_, k.text));
            return;
        case Stroke::Type:
            // Typing adds to the text the field holds: "1" and then "2" hand over "12". On a
            // control that is no edit field the stroke does nothing.
            if (const auto& c = control(focus_); c.tpl->kind == ui::ControlKind::Edit)
                w_.type(c.tpl->id, c.text + k.text);
            return;
        default:
            break;
        }
        // The switch has dealt with every stroke but the four arrows, so the last branch can stand
        // for Right. A stroke added later needs a case of its own above, or it would count as
        // Right.
        const Arrow a = k.key == Stroke::Up     ? Arrow::Up
                        : k.key == Stroke::Down ? Arrow::Down
                        : k.key == Stroke::Left ? Arrow::Left
                                                : Arrow::Right;
        // The focus moves first; arrowPresses then decides whether the control it reached is
        // pressed as well, as in a radio group. With kNone the focus stays put.
        if (const int t = arrowTarget(w_, focus_, a); t != kNone) {
            focus_ = t;
            if (arrowPresses(w_, t))
                press(t);
        }
    }
    int focusedId() const { return focus_ == kNone ? -1 : control(focus_).tpl->id; }

  private:
    const ui::ControlState& control(int i) const {
        return w_.controls()[static_cast<std::size_t>(i)];
    }
    // Takes a target straight from the rule, where kNone means that nothing is pressed. Otherwise
    // the focus follows the press, so Enter on a default button leaves the focus there.
    void press(int i) {
        if (i == kNone)
            return;
        focus_ = i;
        w_.click(control(i).tpl->id);
    }
    ui::DialogWindow& w_;
    int focus_;
};

class KeyboardCases : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardCases, HoldForTheRuleItself) {
    const auto& c = GetParam();
    RecordingDialog dialog{std::string(c.templateName)};
    ui::DialogWindow window(*resources::findTemplate(c.templateName), dialog);
    window.open();
    Reference ref(window);
    for (const auto& k : c.strokes)
        ref.feed(k);
    // In the table -1 means that the case says nothing about the focus.
    if (c.focusedId != -1) {
        EXPECT_EQ(ref.focusedId(), c.focusedId);
    }
    EXPECT_EQ(dialog.clicked, c.clicked);
    EXPECT_EQ(dialog.closed, c.closed);
    if (window.find(1107) != nullptr) {
        EXPECT_EQ(window.text(1107, 100), c.amount);
    }
}

INSTANTIATE_TEST_SUITE_P(Rule, KeyboardCases, ::testing::ValuesIn(keyboardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marvola::testing
