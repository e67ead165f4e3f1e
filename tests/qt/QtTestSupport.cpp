#include "QtTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVariant>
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

void Player::poll() {
    if (finished()) {
        timer_.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    const Step& step = steps_[next_];
    if (modal == nullptr || modal->property("acted").toBool() ||
        modal->objectName().toStdString() != step.name) {
        // Ten seconds without the awaited window: the program is stuck elsewhere.
        if (++idleTicks_ > 2000) {
            std::fprintf(stderr, "waited in vain for window %s; the active one is %s\n",
                         step.name.c_str(),
                         modal == nullptr ? "none" : qPrintable(modal->objectName()));
            std::_Exit(2);
        }
        return;
    }
    idleTicks_ = 0;
    // A window comes back at the same address; the mark tells old from new.
    modal->setProperty("acted", true);
    seen_.push_back(step.name);
    Action action = step.action;
    ++next_;
    QPointer<QWidget> target(modal);
    QTimer::singleShot(0, modal, [action, target] {
        if (target)
            action(*target);
    });
}

} // namespace marvola::qt::testing
