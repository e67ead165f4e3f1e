// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/DoubleClickFilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace marvola::qt {

namespace {

ui::DoubleClickGuard guardFromHints() {
    const QStyleHints* hints = QGuiApplication::styleHints();
    return ui::DoubleClickGuard(hints->mouseDoubleClickInterval(),
                                hints->mouseDoubleClickDistance());
}

// A window that takes the pointer's presses while it is up: the program's
// windows and dialogs, not the menus, tooltips and notes that come and go
// above them.
bool takesPresses(const QWidget& w) {
    if (!w.isWindow() || w.testAttribute(Qt::WA_ShowWithoutActivating))
        return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

bool isLeftButton(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

} // namespace

DoubleClickFilter::DoubleClickFilter(QObject* parent) : QObject(parent), guard_(guardFromHints()) {
    // A changed setting applies from the next press on.
    connect(QGuiApplication::styleHints(), &QStyleHints::mouseDoubleClickIntervalChanged, this,
            [this] { guard_ = guardFromHints(); });
}

bool DoubleClickFilter::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        // The window manager's minimising and restoring come spontaneously;
        // only what the program opens or closes moves the presses elsewhere.
        if (!event->spontaneous() && watched->isWidgetType() &&
            takesPresses(*static_cast<QWidget*>(watched)))
            guard_.windowChanged();
        break;
    // Qt passes each press first to the window it arrived at, then to the
    // widget under it; only the first is counted.
    case QEvent::MouseButtonPress:
        if (watched->isWindowType() && isLeftButton(*event)) {
            const auto& mouse = static_cast<const QMouseEvent&>(*event);
            const QPoint at = mouse.globalPosition().toPoint();
            if (!guard_.press({static_cast<int64_t>(mouse.timestamp()), at.x(), at.y()}))
                return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Qt's double click stands for the second press: it goes where that
        // press went.
        if (watched->isWindowType() && isLeftButton(*event) && !guard_.held())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (watched->isWindowType() && isLeftButton(*event) && !guard_.release())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void guardDoubleClicks(QApplication& app) {
    app.installEventFilter(new DoubleClickFilter(&app));
}

} // namespace marvola::qt
