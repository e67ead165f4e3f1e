// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard rule on the desktop: every case of the shared table played with
// real key strokes on a real template window, sent where the focus is.
#include "QtTestSupport.h"
#include "resources/Templates.h"
#include "shell/qt/TemplateDialog.h"
#include "tests/ui/KeyboardCases.h"
#include "ui/DialogWindow.h"
#include "ui/KeypadKeys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace marvola::qt {
namespace {

using marvola::testing::KeyboardCase;
using marvola::testing::RecordingDialog;
using marvola::testing::Stroke;

} // namespace
} // namespace marvola::qt

namespace marvola::testing {
// Failures name the case.
inline void PrintTo(const KeyboardCase& c, std::ostream* os) {
    *os << c.name;
}
} // namespace marvola::testing

namespace marvola::qt {
namespace {

// A template's window, shown and active, over a dialog that only records.
struct OpenWindow {
    explicit OpenWindow(std::string_view name) : OpenWindow(*resources::findTemplate(name)) {}
    explicit OpenWindow(const ui::DialogTemplate& tpl)
        : dialog(std::string(tpl.name)), model(tpl, dialog) {
        model.open();
        window = std::make_unique<TemplateDialog>(model, QApplication::font(), nullptr);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The widget the keyboard talks to.
    QWidget* focus() const {
        QWidget* w = QApplication::focusWidget();
        return w != nullptr ? w : window.get();
    }
    int focusedId() const {
        const int i = window->focusedControl();
        return i < 0 ? -1 : model.controls()[static_cast<std::size_t>(i)].tpl->id;
    }

    RecordingDialog dialog;
    ui::DialogWindow model;
    std::unique_ptr<TemplateDialog> window;
};

void strike(OpenWindow& w, const marvola::testing::Keystroke& k, Qt::Key enter) {
    QWidget* to = w.focus();
    switch (k.key) {
    case Stroke::Tab:
        QTest::keyClick(to, Qt::Key_Tab);
        return;
    case Stroke::BackTab:
        QTest::keyClick(to, Qt::Key_Backtab, Qt::ShiftModifier);
        return;
    case Stroke::Enter:
        QTest::keyClick(to, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        return;
    case Stroke::Space:
        QTest::keyClick(to, Qt::Key_Space);
        return;
    case Stroke::Escape:
        QTest::keyClick(to, Qt::Key_Escape);
        return;
    case Stroke::Up:
        QTest::keyClick(to, Qt::Key_Up);
        return;
    case Stroke::Down:
        QTest::keyClick(to, Qt::Key_Down);
        return;
    case Stroke::Left:
        QTest::keyClick(to, Qt::Key_Left);
        return;
    case Stroke::Right:
        QTest::keyClick(to, Qt::Key_Right);
        return;
    case Stroke::Type:
        QTest::keyClicks(to, QString::fromStdString(k.text));
        return;
    case Stroke::Alt:
        QTest::keyClick(to, k.text.front(), Qt::AltModifier);
        return;
    }
}

class DesktopKeyboard : public ::testing::TestWithParam<KeyboardCase> {};

// Both Enter keys, the main one and the one on the number pad.
TEST_P(DesktopKeyboard, HoldsWithRealKeys) {
    const KeyboardCase& c = GetParam();
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "Enter");
        OpenWindow w(c.templateName);
        for (const auto& k : c.strokes)
            strike(w, k, enter);
        if (c.focusedId != -1) {
            EXPECT_EQ(w.focusedId(), c.focusedId);
        }
        EXPECT_EQ(w.dialog.clicked, c.clicked);
        EXPECT_EQ(w.dialog.closed, c.closed);
        // Closed through the model, which ends it with the close box's code.
        EXPECT_EQ(w.window->isVisible(), !c.closed);
        if (c.closed) {
            EXPECT_EQ(w.window->result(), ui::kClosedByWindow);
        }
        if (const auto* amount = w.model.find(ui::keypad::kAmountField)) {
            EXPECT_EQ(amount->text, c.amount);
            EXPECT_EQ(
                static_cast<QLineEdit*>(testing::controlById(*w.window, ui::keypad::kAmountField))
                    ->text()
                    .toStdString(),
                c.amount);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DesktopKeyboard,
                         ::testing::ValuesIn(marvola::testing::keyboardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// No push button is ever Qt's default or auto-default, not even once the
// window is shown and the focus has been on every kind of control.
TEST(DesktopKeyboard, NoButtonIsEverQtsDefault) {
    for (const char* name : {"HANDELSSCHIFFESENDEN", "BILANZ1", "MARVOLA"}) {
        OpenWindow w(name);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(w.focus(), Qt::Key_Tab);
        for (QPushButton* b : w.window->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->isDefault()) << name << " " << b->text().toStdString();
            EXPECT_FALSE(b->autoDefault()) << name << " " << b->text().toStdString();
        }
    }
}

// Enter and Esc from each kind of widget reach the rule, never QDialog's own
// handling: Enter from a radio button of a keypad dialog presses nothing, Esc
// closes it through the model, and the main window stays whatever has the
// focus.
TEST(DesktopKeyboard, EnterAndEscFromEveryKindOfWidgetGoThroughTheRule) {
    struct Case {
        const char* templateName;
        int focusId;
        Qt::Key key;
        bool closed;
    };
    const Case cases[] = {
        {"HANDELSSCHIFFESENDEN", 106, Qt::Key_Return, false},
        {"HANDELSSCHIFFESENDEN", 106, Qt::Key_Escape, true},
        {"HANDELSSCHIFFESENDEN", 1107, Qt::Key_Escape, true},
        {"HANDELSSCHIFFESENDEN", '7', Qt::Key_Escape, true},
        {"MARVOLA", 999, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templateName) + " " + std::to_string(c.focusId));
        OpenWindow w(c.templateName);
        testing::controlById(*w.window, c.focusId)->setFocus();
        ASSERT_EQ(w.focusedId(), c.focusId);
        QTest::keyClick(w.focus(), c.key);
        EXPECT_TRUE(w.dialog.clicked.empty());
        EXPECT_EQ(w.dialog.closed, c.closed);
        EXPECT_EQ(w.window->isVisible(), !c.closed);
    }
}

// Buttons marked with "&" have Qt's mnemonics; the press still goes through
// the rule, at once (Qt's own would come a moment later), and an unmarked or
// disabled button's letter presses nothing and types nothing.
TEST(DesktopKeyboard, AltLetterPressesOnlyAnEnabledMarkedButton) {
    using ui::ControlKind;
    static constexpr ui::ControlTemplate kControls[] = {
        {ControlKind::Edit, 100, "", {4, 4, 60, 12}},
        {ControlKind::Button, 1, "&Los", {4, 20, 40, 14}},
        {ControlKind::Button, 2, "&Übernehmen", {48, 20, 60, 14}},
        {ControlKind::Button, 3, "Zurück", {112, 20, 40, 14}},
        {ControlKind::Button, 4, "&Aus", {156, 20, 40, 14}, ui::Disabled},
    };
    static constexpr ui::DialogTemplate kTpl{"MARKIERT", "Markiert", 200, 40, kControls};
    struct Case {
        Qt::Key key;
        std::vector<int> clicked;
    };
    const Case cases[] = {
        {Qt::Key_L, {1}},
        {Qt::Key_Udiaeresis, {2}},
        {Qt::Key_Z, {}},
        {Qt::Key_A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        OpenWindow w(kTpl);
        ASSERT_EQ(w.focusedId(), 100);
        QTest::keyClick(w.focus(), c.key, Qt::AltModifier);
        EXPECT_EQ(w.dialog.clicked, c.clicked);
        EXPECT_EQ(w.model.text(100), "");
        if (!c.clicked.empty()) {
            EXPECT_EQ(w.focusedId(), c.clicked.front());
        }
    }
}

// Asks for the focus: "Senden" while setting up, the amount field once a
// keypad key was pressed. "Zurück" disables itself.
class FocusingDialog final : public ui::Dialog {
  public:
    FocusingDialog() : Dialog("HANDELSSCHIFFESENDEN") {
        on(1104, [](ui::DialogView& view) { view.setEnabled(1104, false); });
    }
    void setUp(ui::DialogView& view) override { view.setFocus(1105); }

  protected:
    void unhandled(int, ui::DialogView& view) override { view.setFocus(ui::keypad::kAmountField); }
};

TEST(DesktopKeyboard, TheFocusGoesWhereTheDialogAsksAndOffWhatItDisables) {
    FocusingDialog dialog;
    ui::DialogWindow model(*resources::findTemplate(dialog.templateName()), dialog);
    model.open();
    TemplateDialog window(model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto focusedId = [&] {
        const int i = window.focusedControl();
        return i < 0 ? -1 : model.controls()[static_cast<std::size_t>(i)].tpl->id;
    };
    EXPECT_EQ(focusedId(), 1105);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(focusedId(), ui::keypad::kAmountField);
    // So does a click with the mouse, which first gives the key the focus.
    testing::clickControl(window, '7');
    EXPECT_EQ(focusedId(), ui::keypad::kAmountField);
    // Off a disabled button the focus goes to the rule's next stop (the
    // amount field, the first), not along Qt's chain of widgets.
    testing::controlById(window, 1104)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(testing::controlById(window, 1104)->isEnabled());
    EXPECT_EQ(focusedId(), ui::keypad::kAmountField);
    EXPECT_EQ(QApplication::focusWidget(), testing::controlById(window, ui::keypad::kAmountField));
}

} // namespace
} // namespace marvola::qt
