// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTestSupport.h"

#include "shell/qt/IconView.h"
#include "ui/KeyboardRule.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace marvola::qt::testing {

// Finds, clicks and measures the widgets of template windows, and drives modal windows from a
// timer while the code under test blocks in them. Player holds an ordered script plus standing
// answers; poll matches the active modal window by object name and act queues the action for it.
// Actions then use the lookup and click helpers here. Several helpers, and a wait that runs out,
// end the whole process instead of recording a failure, since a modal window left open would block
// the test for good.
TemplateDialog& asDialog(QWidget& w) {
    return *qobject_cast<TemplateDialog*>(&w);
}

// Compares the raw text, so a mnemonic's "&" must be part of the argument. The first match wins,
// and null means none.
QPushButton* buttonWithText(QWidget& w, const QString& text) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void click(QWidget& window, const QString& text) {
    QPushButton* button = buttonWithText(window, text);
    if (button == nullptr) {
        ADD_FAILURE() << "no button " << text.toStdString();
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

using ui::ControlKind;

bool isContainer(ControlKind k) {
    return k == ControlKind::Group || k == ControlKind::Frame;
}

// Double ampersands are parked as \x01 while the single ones are removed: "A && &B" becomes "A
// \x01 &B", then "A \x01 B", then "A & B".
QString withoutMnemonic(QString text) {
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Empty when the widget shows its whole text, else what is cut.
std::string cutText(QWidget& w) {
    const QFontMetrics fm(w.font());
    if (auto* label = qobject_cast<QLabel*>(&w)) {
        const QString text = label->text();
        // Text on a single line must fit both ways. Whatever fails here, line breaks included,
        // passes only if the label wraps and is tall enough for its width.
        if (fm.horizontalAdvance(text) <= label->width() && !text.contains(QLatin1Char('\n')) &&
            fm.height() <= label->height())
            return {};
        if (label->wordWrap() && label->heightForWidth(label->width()) <= label->height())
            return {};
        return "text \"" + text.toStdString() + "\" needs " +
               std::to_string(label->heightForWidth(label->width())) + " px of " +
               std::to_string(label->height());
    }
    if (auto* radio = qobject_cast<QRadioButton*>(&w)) {
        if (radio->sizeHint().width() <= radio->width())
            return {};
        return "radio \"" + radio->text().toStdString() + "\"";
    }
    if (auto* button = qobject_cast<QPushButton*>(&w)) {
        // The halving is integer division: a button margin of 5 and a frame of 2 give 2 * (2 + 2)
        // = 8 pixels.
        const int margin = 2 * (w.style()->pixelMetric(QStyle::PM_ButtonMargin) / 2 +
                                w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
        const QString text = withoutMnemonic(button->text());
        if (fm.horizontalAdvance(text) + margin <= button->width() &&
            fm.height() <= button->height())
            return {};
        return "button \"" + text.toStdString() + "\"";
    }
    if (auto* group = qobject_cast<QGroupBox*>(&w)) {
        // Two average characters are allowed for the frame on either side of the title.
        if (fm.horizontalAdvance(group->title()) + 2 * fm.averageCharWidth() <= group->width())
            return {};
        return "group \"" + group->title().toStdString() + "\"";
    }
    if (auto* icon = dynamic_cast<IconView*>(&w)) {
        if (icon->iconName().isEmpty() || icon->hasDrawing())
            return {};
        return "icon \"" + icon->iconName().toStdString() + "\" has no drawing";
    }
    return {};
}

} // namespace

std::vector<std::string> layoutFaults(TemplateDialog& window) {
    std::vector<std::string> faults;
    const auto& controls = window.model().controls();
    const QRect inside = window.canvas()->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ui::ControlTemplate& c = *controls[i].tpl;
        QWidget& w = *window.controlWidget(i);
        const std::string where = window.objectName().toStdString() + " control " +
                                  std::to_string(i) + " (id " + std::to_string(c.id) + "): ";
        if (!w.isVisible())
            faults.push_back(where + "not shown");
        // geometry() is relative to the parent, so this comparison relies on the control widgets
        // being direct children of the canvas.
        if (!inside.contains(w.geometry()))
            faults.push_back(where + "outside the window");
        if (const std::string cut = cutText(w); !cut.empty())
            faults.push_back(where + cut);
        // Starting at i + 1 visits each pair once, so an overlap is reported under the lower index
        // only.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a = w.geometry();
            const QRect b = window.controlWidget(j)->geometry();
            const bool containers = isContainer(c.kind) || isContainer(controls[j].tpl->kind);
            const bool apart = !a.intersects(b);
            // A group or frame may enclose another control completely, but one whose edge cuts
            // through a control is still a fault. Rectangles that merely touch, such as x 0 to 9
            // and 10 to 19, do not intersect.
            const bool nested = containers && (a.contains(b) || b.contains(a));
            if (!apart && !nested)
                faults.push_back(where + "overlaps control " + std::to_string(j));
        }
    }
    return faults;
}

void saveScreenshot(QWidget& window, const QString& name) {
    const QByteArray dir = qgetenv("MARVOLA_SCREENSHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    window.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name +
                       QStringLiteral(".png"));
}

QWidget* controlById(TemplateDialog& dialog, int id) {
    QWidget* found = nullptr;
    for (std::size_t i = 0; i < dialog.model().controls().size(); ++i) {
        if (dialog.model().controls()[i].tpl->id != id)
            continue;
        QWidget* w = dialog.controlWidget(i);
        // Several controls may share an id. The first match is kept until a button turns up, and a
        // later button replaces an earlier one.
        if (found == nullptr || qobject_cast<QAbstractButton*>(w) != nullptr)
            found = w;
    }
    return found;
}

void clickControl(TemplateDialog& dialog, int id) {
    QWidget* w = controlById(dialog, id);
    if (w == nullptr) {
        std::fprintf(stderr, "no control %d in %s\n", id, qPrintable(dialog.objectName()));
        std::_Exit(3);
    }
    QTest::mouseClick(w, Qt::LeftButton);
}

void chooseMenu(TemplateDialog& dialog, int id) {
    for (QAction* action : dialog.findChildren<QAction*>(QString::number(id))) {
        action->trigger();
        // Only the first action with this id is triggered; if it opens a modal window, trigger
        // returns after that window has closed.
        return;
    }
    std::fprintf(stderr, "no menu command %d in %s\n", id, qPrintable(dialog.objectName()));
    std::_Exit(3);
}

// Empty for a missing control too, as qobject_cast turns null into null.
QString shownText(TemplateDialog& dialog, int id) {
    QWidget* w = controlById(dialog, id);
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    return {};
}

Player& Player::then(std::string windowName, Action action) {
    steps_.push_back({std::move(windowName), std::move(action)});
    return *this;
}

// Call this before the code that opens a modal window: that call blocks, and the window's own
// event loop delivers the ticks.
void Player::start() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

// Standing answers can serve any number of windows and never advance the script.
Player& Player::whenever(std::string windowName, Action action) {
    standing_.push_back({std::move(windowName), std::move(action)});
    return *this;
}

void Player::act(QWidget* window, const std::string& name, const Action& action) {
    idleTicks_ = 0;
    seen_.push_back(name);
    // Marks the window so that later ticks do not start a second action on it while this one is
    // pending or running.
    busy_.emplace_back(window);
    QPointer<QWidget> target(window);
    // The action runs outside poll because Qt does not fire a timer again while its timeout is
    // being handled; windows opened by the action would otherwise go unanswered. With the window
    // as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, window, [this, action, target] {
        if (target)
            action(*target);
        // Entries of destroyed windows go as well. A window still open is free again and can serve
        // the next step.
        std::erase_if(busy_, [&](const QPointer<QWidget>& w) { return w.isNull() || w == target; });
    });
}

void Player::poll() {
    // This check must come first, since steps_[next_] is read below without a bounds check.
    if (finished()) {
        timer_.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    // A busy window gets no new action, yet its ticks count as idle, so an action stuck in its own
    // event loop also runs into the limit.
    const bool busy = std::any_of(busy_.begin(), busy_.end(),
                                  [&](const QPointer<QWidget>& w) { return w == modal; });
    if (modal != nullptr && !busy) {
        const std::string name = modal->objectName().toStdString();
        if (name == steps_[next_].name) {
            const Action action = steps_[next_].action;
            // Advances before the action runs, so a window opened by that action is matched
            // against the following step.
            ++next_;
            act(modal, name, action);
            return;
        }
        // Reached only when the awaited step does not match, so the script takes precedence over a
        // standing answer of the same name.
        for (const Step& standing : standing_)
            if (standing.name == name) {
                act(modal, name, standing.action);
                return;
            }
    }
    // Ten seconds without the awaited window: the program is stuck elsewhere.
    if (++idleTicks_ > 2000) {
        std::fprintf(stderr, "waited in vain for window %s; the active one is %s\n",
                     steps_[next_].name.c_str(),
                     modal == nullptr ? "none" : qPrintable(modal->objectName()));
        std::_Exit(2);
    }
}

void pressDefault(QWidget& window) {
    if (auto* dialog = qobject_cast<TemplateDialog*>(&window)) {
        // The keyboard rule works with control indices, not ids, hence controlWidget below.
        // Without a target, the search for Qt's own default button follows.
        const int target = ui::keyboard::enterTarget(dialog->model(), dialog->focusedControl());
        if (target != ui::keyboard::kNone) {
            QTest::mouseClick(dialog->controlWidget(static_cast<std::size_t>(target)),
                              Qt::LeftButton);
            return;
        }
    }
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    std::fprintf(stderr, "no default button in %s\n", qPrintable(window.objectName()));
    std::_Exit(3);
}

// Hidden top-level windows are found too, so a result does not mean the window is on screen.
QWidget* windowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace marvola::qt::testing
