// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/NoticeNote.h"

#include "shell/qt/TemplateDialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace marvola::qt {

namespace {

// Shows a short message as a label that goes away by itself. The constructor does the whole job:
// it sets the look, places and shows the note, announces it to screen readers and starts the
// timer. Timeout and click both end in close, which also deletes the note, so it must be created
// with new and not be used after closing.
constexpr int kMargin = 8;

QAccessibleInterface* noticeFactory(const QString& className, QObject* object) {
    // Null for other classes lets Qt go on to its other accessibility factories.
    if (className == QLatin1String(NoticeNote::staticMetaObject.className()))
        if (auto* note = qobject_cast<NoticeNote*>(object))
            return new QAccessibleWidget(note, QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

NoticeNote::NoticeNote(const QString& text, QWidget* window)
    : QLabel(window, window == nullptr ? Qt::ToolTip | Qt::FramelessWindowHint : Qt::Widget) {
    // The static initialiser installs the factory once, however many notes are made, and before
    // the alert below is sent.
    [[maybe_unused]] static const bool factory = (QAccessible::installFactory(noticeFactory), true);
    setObjectName(QStringLiteral("notice"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(text);
    setAccessibleName(text);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    placeOn(window);
    show();
    raise();
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    // With the note as context, the timer call is dropped if a click has already deleted it.
    QTimer::singleShot(showMilliseconds(text), this, &QWidget::close);
}

int NoticeNote::showMilliseconds(const QString& text) {
    // 100 characters stay 9 seconds; from 400 on it is always 24.
    return 4000 + 50 * static_cast<int>(std::min<qsizetype>(text.size(), 400));
}

// Centred at the top of the window's area, under its menu bar: the main window
// keeps only its name and year there, and its buttons stay free. A long text
// wraps rather than covering the whole width.
void NoticeNote::placeOn(QWidget* window) {
    QRect area;
    if (auto* dialog = qobject_cast<TemplateDialog*>(window))
        area = dialog->canvas()->geometry();
    else if (window != nullptr)
        area = window->rect();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        area = QRect(0, 0, 640, 480);
    const int frame = 2 * (frameWidth() + margin());
    const int room = std::max(area.width() - 2 * kMargin, 1);
    // An area 800 wide allows 480; one 300 wide allows 240 rather than 180, so that short lines
    // stay readable.
    const int widest = std::max(area.width() * 3 / 5, std::min(room, 240));
    const int width = std::min({fontMetrics().horizontalAdvance(text()) + frame + 1, widest, room});
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const int top =
        window != nullptr ? area.top() + kMargin / 2 : area.bottom() - 4 * kMargin - height;
    setGeometry(area.x() + (area.width() - width) / 2, top, width, height);
}

void NoticeNote::mousePressEvent(QMouseEvent* event) {
    // Accepting the click keeps it from passing on to the parent window.
    event->accept();
    close();
}

} // namespace marvola::qt
