// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the windows: asked through Qt's accessibility
// interfaces inside the process, which the platform's bridge hands on as they
// are.
#include "QtTestSupport.h"
#include "resources/KeypadIds.h"
#include "resources/Templates.h"
#include "shell/qt/QtServices.h"
#include "shell/qt/QtText.h"
#include "shell/qt/TemplateDialog.h"
#include "ui/Accessible.h"
#include "ui/AccessibleLines.h"
#include "ui/DialogWindow.h"
#include "ui/KeyboardRule.h"
#include "ui/KeypadKeys.h"
#include "ui/Mnemonic.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cctype>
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

bool hasRelation(QAccessibleInterface* iface, QObject* other, QAccessible::Relation relation) {
    for (const auto& [peer, kind] : iface->relations(relation))
        if (peer->object() == other && kind == relation)
            return true;
    return false;
}

// Every template: the window named as ui::accessible names it (its caption
// on the screen unchanged) and described as it opens; every control with the
// role it is and, if it takes the focus, the name the model gives it; every
// text related to something, so that the reader reads the description, and
// every figure labelled by its label.
TEST(Accessibility, EveryTemplateReadsAsTheModelNamesIt) {
    for (const ui::DialogTemplate* tpl : resources::allTemplates()) {
        SCOPED_TRACE(std::string(tpl->name));
        Shown w(*tpl);
        QAccessibleInterface* window = accessible(w.window.get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(w.window->windowTitle(), toQt(tpl->caption));
        EXPECT_EQ(window->text(QAccessible::Name), toQt(ui::accessible::windowName(w.model)));
        const std::string summary = ui::accessible::returnSummary(w.model);
        EXPECT_EQ(window->text(QAccessible::Description),
                  toQt(summary.empty() ? ui::accessible::windowDescription(w.model) : summary));
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        const std::vector<int> readBy = ui::accessible::lines::readBy(w.model);
        for (std::size_t i = 0; i < w.model.controls().size(); ++i) {
            const ui::ControlState& c = w.model.controls()[i];
            QAccessibleInterface* control = accessible(w.window->controlWidget(i));
            ASSERT_NE(control, nullptr);
            const std::string what = "control " + std::to_string(c.tpl->id);
            const QString name = toQt(ui::accessible::controlName(w.model, static_cast<int>(i)));
            switch (c.tpl->kind) {
            case ControlKind::Button:
                EXPECT_EQ(control->role(), QAccessible::Button) << what;
                EXPECT_EQ(control->text(QAccessible::Name), name) << what;
                EXPECT_TRUE(c.text.empty() || !name.isEmpty()) << what;
                break;
            case ControlKind::Radio:
                EXPECT_EQ(control->role(), QAccessible::RadioButton) << what;
                EXPECT_EQ(control->state().checked, c.checked) << what;
                EXPECT_EQ(control->text(QAccessible::Name), name) << what;
                EXPECT_FALSE(name.isEmpty()) << what;
                break;
            case ControlKind::Edit:
                EXPECT_EQ(control->role(), QAccessible::EditableText) << what;
                EXPECT_TRUE(control->state().editable) << what;
                EXPECT_EQ(control->text(QAccessible::Name), name) << what;
                EXPECT_FALSE(name.isEmpty()) << what;
                break;
            case ControlKind::Text: {
                EXPECT_EQ(control->role(), QAccessible::StaticText) << what;
                EXPECT_FALSE(control->relations().isEmpty()) << what << " stands unrelated";
                const int label = ui::accessible::labelOf(w.model, static_cast<int>(i));
                const bool figure = c.tpl->id != ui::kNoId && !c.tpl->text.empty() &&
                                    std::isdigit(static_cast<unsigned char>(c.tpl->text.front()));
                const int reader = readBy[i];
                if (figure && reader != ui::accessible::kNone) {
                    // A figure a choice reads is that choice's label.
                    EXPECT_TRUE(hasRelation(control, w.window->controlWidget(std::size_t(reader)),
                                            QAccessible::Labelled))
                        << what;
                } else if (figure) {
                    ASSERT_NE(label, ui::accessible::kNone) << what;
                    QWidget* labelWidget = w.window->controlWidget(std::size_t(label));
                    EXPECT_TRUE(hasRelation(control, labelWidget, QAccessible::Label)) << what;
                    EXPECT_TRUE(hasRelation(accessible(labelWidget), w.window->controlWidget(i),
                                            QAccessible::Labelled))
                        << what;
                }
                break;
            }
            default:
                break;
            }
        }
    }
}

// Both menus are one bar, "Information" at its right end, and the arrow keys
// go from one menu to the other.
TEST(Accessibility, TheMenusAreOneBarWithInformationAtItsRightEnd) {
    Shown w(*resources::findTemplate("MARVOLA"));
    const auto bars = w.window->findChildren<QMenuBar*>();
    ASSERT_EQ(bars.size(), 1);
    QMenuBar* bar = bars.front();
    QList<QAction*> menus;
    for (QAction* a : bar->actions())
        if (a->menu() != nullptr)
            menus << a;
    ASSERT_EQ(menus.size(), 2);
    QAction* game = menus[0];
    QAction* info = menus[1];
    QAccessibleInterface* tree = accessible(bar);
    ASSERT_NE(tree, nullptr);
    QStringList names;
    for (int i = 0; i < tree->childCount(); ++i)
        if (QAccessibleInterface* child = tree->child(i);
            child->role() == QAccessible::MenuItem && !child->text(QAccessible::Name).isEmpty())
            names << child->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Spiel"), QStringLiteral("Information")}));
    const QRect gameAt = bar->actionGeometry(game);
    const QRect infoAt = bar->actionGeometry(info);
    EXPECT_LT(gameAt.left(), bar->width() / 4);
    EXPECT_GT(infoAt.left(), bar->width() / 2);
    EXPECT_LE(bar->width() - infoAt.right(), gameAt.left() + 4);

    bar->setActiveAction(game);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->menu()->isVisible(); }));
    QTest::keyClick(game->menu(), Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), info);
    QTest::keyClick(info->menu(), Qt::Key_Left);
    EXPECT_EQ(bar->activeAction(), game);
    QTest::keyClick(game->menu(), Qt::Key_Escape);
    QTest::keyClick(bar, Qt::Key_Escape);
}

// A deal that says its result: each click that changes what the window
// shows puts up a notification with the words, a new one each time.
class SayingDialog final : public ui::Dialog {
  public:
    SayingDialog() : Dialog("LANDKAUF") {
        on(ids::deal::kBuy, [](ui::DialogView& view) {
            view.setText(ids::deal::kStatus, "Sie haben nicht genug Sesterzen.");
        });
        on('7', [](ui::DialogView& view) { view.setText(ui::keypad::kAmountField, "7"); });
        on(ids::deal::kSell, [](ui::DialogView&) {});
    }
};

QList<QWidget*> notifications(QWidget& window) {
    QList<QWidget*> found;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (QAccessibleInterface* i = accessible(w);
            i != nullptr && i->role() == QAccessible::Notification)
            found << w;
    return found;
}

TEST(Accessibility, ResultsAndTheDisplayAreSaidAsNotifications) {
    SayingDialog dialog;
    ui::DialogWindow model(*resources::findTemplate("LANDKAUF"), dialog);
    model.open();
    TemplateDialog window(model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto say = [&](int id) {
        QPushButton* button = qobject_cast<QPushButton*>(testing::controlById(window, id));
        button->click();
        const auto found = notifications(window);
        return found.size() == 1 ? accessible(found.front())->text(QAccessible::Name)
                                 : QString::number(found.size());
    };
    EXPECT_EQ(say(ids::deal::kBuy), QStringLiteral("Sie haben nicht genug Sesterzen."));
    QWidget* first = notifications(window).front();
    EXPECT_TRUE(first->size().isEmpty());
    // Said under the program, not inside the window it would be read with.
    EXPECT_EQ(accessible(first)->parent()->role(), QAccessible::Application);
    // The same words again are heard again, from a new object.
    QPointer<QWidget> old(first);
    EXPECT_EQ(say(ids::deal::kBuy), QStringLiteral("Sie haben nicht genug Sesterzen."));
    EXPECT_TRUE(old.isNull() || old != notifications(window).front());
    EXPECT_EQ(say('7'), QStringLiteral("7."));
    // A click that changes nothing says nothing new.
    const int before = static_cast<int>(notifications(window).size());
    testing::controlById(window, ids::deal::kSell)->setFocus();
    qobject_cast<QPushButton*>(testing::controlById(window, ids::deal::kSell))->click();
    EXPECT_EQ(notifications(window).size(), before);
    EXPECT_EQ(accessible(notifications(window).front())->text(QAccessible::Name),
              QStringLiteral("7."));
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
