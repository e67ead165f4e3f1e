// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/WindowActivation.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace marvola::qt {

void closePopups() {
    // A popup that refuses to close is left, and so are the ones below it.
    for (QPointer<QWidget> popup = QApplication::activePopupWidget(); popup != nullptr;
         popup = QApplication::activePopupWidget()) {
        popup->close();
        if (popup != nullptr && popup->isVisible())
            return;
    }
}

void activateAgain(QWidget& window) {
    QWidget* top = window.window();
    if (!top->isVisible() || QApplication::activeWindow() == top ||
        QApplication::activePopupWidget() != nullptr)
        return;
    // The window system already has the window in front, so no activation
    // would come again: only Qt's widgets have not heard of it.
    if (top->windowHandle() != nullptr && QGuiApplication::focusWindow() == top->windowHandle())
        QApplication::setActiveWindow(top);
    else
        top->activateWindow();
}

} // namespace marvola::qt
