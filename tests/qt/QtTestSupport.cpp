#include "QtTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace marvola::qt::testing {

QWidget* controlById(TemplateDialog& dialog, int id) {
    QWidget* found = nullptr;
    for (std::size_t i = 0; i < dialog.model().controls().size(); ++i) {
        if (dialog.model().controls()[i].tpl->id != id)
            continue;
        QWidget* w = dialog.controlWidget(i);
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
        return;
    }
    std::fprintf(stderr, "no menu command %d in %s\n", id, qPrintable(dialog.objectName()));
    std::_Exit(3);
}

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

void Player::start() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

Player& Player::whenever(std::string windowName, Action action) {
    standing_.push_back({std::move(windowName), std::move(action)});
    return *this;
}

void Player::act(QWidget* window, const std::string& name, const Action& action) {
    idleTicks_ = 0;
    seen_.push_back(name);
    busy_.emplace_back(window);
    QPointer<QWidget> target(window);
    QTimer::singleShot(0, window, [this, action, target] {
        if (target)
            action(*target);
        std::erase_if(busy_, [&](const QPointer<QWidget>& w) { return w.isNull() || w == target; });
    });
}

void Player::poll() {
    if (finished()) {
        timer_.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    const bool busy = std::any_of(busy_.begin(), busy_.end(),
                                  [&](const QPointer<QWidget>& w) { return w == modal; });
    if (modal != nullptr && !busy) {
        const std::string name = modal->objectName().toStdString();
        if (name == steps_[next_].name) {
            const Action action = steps_[next_].action;
            ++next_;
            act(modal, name, action);
            return;
        }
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
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    std::fprintf(stderr, "no default button in %s\n", qPrintable(window.objectName()));
    std::_Exit(3);
}

QWidget* windowNamed(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

} // namespace marvola::qt::testing
