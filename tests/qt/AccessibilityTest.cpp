// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the windows: asked through Qt's accessibility
// interfaces inside the process, which the platform's bridge hands on as they
// are.
#include "QtTestSupport.h"
#include "resources/Templates.h"
#include "shell/qt/QtServices.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TemplateDialog.h"
#include "ui/DialogWindow.h"
#include "ui/KeyboardRule.h"
#include "ui/KeypadKeys.h"
#include "ui/Mnemonic.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace marvola::qt {
namespace {

using ui::ControlKind;

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object) {
    QAccessibleInterface* iface = accessible(object);
    return iface != nullptr ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

class PlainDialog final : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

// A template's window, shown and active.
struct Shown {
    explicit Shown(const ui::DialogTemplate& tpl)
        : dialog(std::string(tpl.name)), model(tpl, dialog) {
        model.open();
        window = std::make_unique<TemplateDialog>(model, QApplication::font(), nullptr);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QWidget* widget(int id) { return testing::controlById(*window, id); }

    PlainDialog dialog;
    ui::DialogWindow model;
    std::unique_ptr<TemplateDialog> window;
};

TEST(Accessibility, TheProgramIsCalledMarvola) {
    QAccessibleInterface* app = accessible(qApp);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->role(), QAccessible::Application);
    EXPECT_EQ(app->text(QAccessible::Name), QStringLiteral("marvola"));
}

// Every template: the window named by its caption, every button and radio
// button by the text it shows, every edit field an editable text.
TEST(Accessibility, WindowsAreNamedByTheirCaptionsAndButtonsByTheirTexts) {
    for (const ui::DialogTemplate* tpl : resources::allTemplates()) {
        SCOPED_TRACE(std::string(tpl->name));
        Shown w(*tpl);
        QAccessibleInterface* window = accessible(w.window.get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->text(QAccessible::Name), toQt(tpl->caption));
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        for (std::size_t i = 0; i < w.model.controls().size(); ++i) {
            const ui::ControlState& c = w.model.controls()[i];
            QAccessibleInterface* control = accessible(w.window->controlWidget(i));
            ASSERT_NE(control, nullptr);
            const std::string what = "control " + std::to_string(c.tpl->id);
            switch (c.tpl->kind) {
            case ControlKind::Button:
                EXPECT_EQ(control->role(), QAccessible::Button) << what;
                EXPECT_EQ(control->text(QAccessible::Name), toQt(ui::parseMnemonic(c.text).text))
                    << what;
                break;
            case ControlKind::Radio:
                EXPECT_EQ(control->role(), QAccessible::RadioButton) << what;
                EXPECT_EQ(control->state().checked, c.checked) << what;
                EXPECT_EQ(control->text(QAccessible::Name), toQt(ui::parseMnemonic(c.text).text))
                    << what;
                break;
            case ControlKind::Edit:
                EXPECT_EQ(control->role(), QAccessible::EditableText) << what;
                EXPECT_TRUE(control->state().editable) << what;
                break;
            default:
                break;
            }
        }
    }
}

// The amount field reads as the editable text it is, with what was typed.
TEST(Accessibility, TheAmountFieldIsAnEditableTextWithItsNumber) {
    Shown w(*resources::findTemplate("HANDELSSCHIFFESENDEN"));
    QWidget* field = w.widget(ui::keypad::kAmountField);
    QAccessibleInterface* iface = accessible(field);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    QTest::keyClicks(field, QStringLiteral("12"));
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
              QStringLiteral("12"));
}

// The screen reader finds the focus where the rule puts it: at the start, and
// after each Tab. (Offscreen, Qt sends no accessibility events; the bridge asks
// the same questions when it gets one.)
TEST(Accessibility, TheFocusIsWhereTheRulePutsIt) {
    Shown w(*resources::findTemplate("HANDELSSCHIFFESENDEN"));
    QAccessibleInterface* window = accessible(w.window.get());
    ASSERT_NE(window, nullptr);
    for (const int id : {ui::keypad::kAmountField, 1105, 1104, int{'7'}}) {
        SCOPED_TRACE(id);
        QWidget* expected = w.widget(id);
        QAccessibleInterface* focus = window->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->object(), expected);
        EXPECT_TRUE(focus->state().focused);
        // Exactly one control of the window says it has the focus.
        int focused = 0;
        for (std::size_t i = 0; i < w.model.controls().size(); ++i)
            focused += accessible(w.window->controlWidget(i))->state().focused ? 1 : 0;
        EXPECT_EQ(focused, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// The question box: named by its caption, its buttons by their texts, the
// focus on "Abbrechen", which it preselects.
TEST(Accessibility, TheQuestionBoxReadsAsTheModelMadeIt) {
    QtServices services(QApplication::font());
    testing::Player player;
    player.then("question", [](QWidget& box) {
        EXPECT_EQ(nameOf(&box), QStringLiteral("Marvola"));
        QStringList names;
        for (QPushButton* b : box.findChildren<QPushButton*>())
            names << nameOf(b);
        names.sort();
        EXPECT_EQ(names, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
        QAccessibleInterface* focus = accessible(&box)->focusChild();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->text(QAccessible::Name), QStringLiteral("Abbrechen"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    player.start();
    EXPECT_EQ(services.question("Wirklich?", "Marvola"), ui::kCancel);
    EXPECT_TRUE(player.finished());
}

} // namespace
} // namespace marvola::qt
