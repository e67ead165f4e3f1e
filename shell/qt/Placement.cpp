// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/Placement.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace marvola::qt {

namespace {

// The last frame the window manager put around a window with a title bar.
// During the year end no such window may be shown when a report opens.
QMargins& lastFrameSeen() {
    static QMargins frame;
    return frame;
}

// The frame the window manager will put around the window. Before its first
// showing a window has none yet; another window with a title bar has the same.
QMargins expectedFrame(const QWidget& window) {
    if ((window.windowFlags() & Qt::FramelessWindowHint) != 0)
        return {};
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && handle->isVisible())
        return handle->frameMargins();
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() ||
            (other->windowFlags() & Qt::FramelessWindowHint) != 0 ||
            other->windowHandle() == nullptr)
            continue;
        const QMargins frame = other->windowHandle()->frameMargins();
        if (!frame.isNull())
            return frame;
    }
    return lastFrameSeen();
}

// A frame as window managers draw them: a border on each side, a title bar
// at the top, none of them wider than a generous title bar.
bool plausible(const QMargins& frame) {
    constexpr int kWidest = 100;
    for (const int side : {frame.left(), frame.top(), frame.right(), frame.bottom()})
        if (side < 0 || side > kWidest)
            return false;
    return true;
}

// Puts the window at the centre, its frame as given; gives where its client
// area was put.
QPoint centre(QWidget& window, const QMargins& frame) {
    const QWidget* parent =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    QScreen* screen =
        parent != nullptr ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = window.screen();
    if (screen == nullptr)
        return window.geometry().topLeft();
    const QRect available = screen->availableGeometry();
    // A parent hidden for a while (the main window during the year end) still
    // marks where the player has it; one never placed marks nothing.
    const bool parentPlaced =
        parent != nullptr && (parent->isVisible() || parent->testAttribute(Qt::WA_Moved));
    const QRect around = parentPlaced ? parent->frameGeometry() : available;
    const QPoint client = centredClient(around, window.size(), frame, available);
    // Once shown, the client area is placed, not the frame: Qt and the window
    // manager would both add the frame to a frame position. Before, the frame
    // position is given; a client geometry set then leaves some windows
    // unpainted under some window managers.
    if (window.isVisible())
        window.setGeometry(QRect(client, window.size()));
    else
        window.move(client - QPoint(frame.left(), frame.top()));
    return client;
}

// The frame is only known once the window manager has put it around the
// window; for a short while after the first showing the window is centred
// again when it turns out other than expected.
class PlaceOnShow final : public QObject {
  public:
    explicit PlaceOnShow(QWidget* window) : QObject(window) {
        timer_.setInterval(40);
        connect(&timer_, &QTimer::timeout, this, [this, window] {
            settle(*window);
            if (++ticks_ >= 25)
                settling_ = false;
            if (!settling_)
                timer_.stop();
        });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent())
            return false;
        auto& window = *static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Show:
            if (!window.testAttribute(Qt::WA_Moved)) {
                assumed_ = expectedFrame(window);
                placed_ = centre(window, assumed_);
                settling_ = true;
                // The window manager tells the frame when it pleases, and Qt
                // sends no event for it; it is asked for a little while.
                ticks_ = 0;
                moves_ = 0;
                if (!timer_.isActive() && (window.windowFlags() & Qt::FramelessWindowHint) == 0) {
                    timer_.start();
                    // A frame known at once is taken at once, before the
                    // player can have moved the window.
                    QTimer::singleShot(0, this, [this, &window] { settle(window); });
                }
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            settle(window);
            break;
        case QEvent::Hide:
            // A window going away, or being taken apart, tells no frame: its
            // size is no longer the one the window manager framed.
            settling_ = false;
            timer_.stop();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    void settle(QWidget& window) {
        if (!settling_ || !window.isVisible() || window.windowHandle() == nullptr ||
            !window.windowHandle()->isVisible())
            return;
        // No frame yet is no news: the window manager has not told it. While
        // a window of fixed size is not yet at its size, Qt works its frame out
        // of a size the window manager never framed, and the answer is nonsense.
        if (window.minimumSize() == window.maximumSize() && window.size() != window.minimumSize())
            return;
        const QMargins frame = window.windowHandle()->frameMargins();
        if (frame.isNull() || !plausible(frame))
            return;
        lastFrameSeen() = frame;
        // A frame other than assumed, or a window manager that placed the
        // window by itself, moves it once more; it is watched until it stands
        // where it was put, and from then on the player may move it.
        if (frame == assumed_ && window.geometry().topLeft() == placed_) {
            settling_ = false;
            return;
        }
        if (moves_ < 3) {
            ++moves_;
            assumed_ = frame;
            placed_ = centre(window, frame);
            // A window already standing where it was put needs no more watching.
            settling_ = window.geometry().topLeft() != placed_;
        }
    }

    QMargins assumed_;
    QPoint placed_;
    bool settling_ = false;
    int ticks_ = 0;
    int moves_ = 0;
    QTimer timer_;
};

} // namespace

QPoint centredClient(const QRect& around, const QSize& client, const QMargins& frame,
                     const QRect& available) {
    const QSize size = client.grownBy(frame);
    int x = around.x() + (around.width() - size.width()) / 2;
    int y = around.y() + (around.height() - size.height()) / 2;
    // The title bar stays on the screen, where it can be taken hold of.
    x = std::clamp(x, available.left(),
                   std::max(available.left(), available.right() + 1 - size.width()));
    y = std::clamp(y, available.top(),
                   std::max(available.top(), available.bottom() + 1 - size.height()));
    return {x + frame.left(), y + frame.top()};
}

void placeWhenShown(QWidget& window) {
    window.installEventFilter(new PlaceOnShow(&window));
}

} // namespace marvola::qt
