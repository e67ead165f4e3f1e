// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/PictureWindow.h"

#include "shell/platform/BenchHooks.h"
#include "shell/qt/Placement.h"
#include "shell/qt/QtText.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <array>
#include <cstdint>

namespace marvola::qt {

QImage toImage(const ui::Picture& picture, bool monochrome) {
    if (!picture.complete())
        return {};
    // An index beyond the picture's own colour table shows black, as
    // Picture::pixel has it. A two-colour display gets the colours inverted.
    // The colours are looked up here once, so that painting needs no
    // conversion (which Qt would spread over threads of its own).
    std::array<QRgb, 256> table;
    table.fill(0xFF000000u);
    for (std::size_t i = 0; i < picture.palette.size() && i < 256; ++i)
        table[i] = 0xFF000000u | (picture.palette[i] & 0xFFFFFFu);
    if (monochrome)
        for (QRgb& c : table)
            c ^= 0xFFFFFFu;
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* from = picture.indices.data() + static_cast<std::size_t>(y) * width;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::size_t x = 0; x < width; ++x)
            to[x] = table[from[x]];
    }
    return image;
}

namespace {
constexpr int kMiniatureSide = 64;
}

PictureWindow::PictureWindow(const ui::PictureView& view, QWidget* parent)
    : QDialog(parent), framed_(!view.titleBar) {
    setObjectName(QStringLiteral("picture"));
    setWindowTitle(toQt(ui::shown(view.caption)));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
    if (view.titleBar)
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setFixedSize(view.windowWidth, view.windowHeight);
    placeWhenShown(*this);

    const QScreen* screen = this->screen();
    const bool monochrome = screen != nullptr && screen->depth() <= 1;
    if (view.picture != nullptr)
        image_ = toImage(*view.picture, monochrome);
}

// The miniature is drawn the first time the window is minimised, once per
// picture, under the wait cursor.
void PictureWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || miniatureDrawn_ ||
        image_.isNull())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowIcon(QPixmap::fromImage(image_.scaled(
        kMiniatureSide, kMiniatureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    QApplication::restoreOverrideCursor();
    miniatureDrawn_ = true;
}

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A window without a title bar has a thin border of its own; the picture
    // starts inside it.
    QRect client = rect();
    if (framed_) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        client.adjust(1, 1, -1, -1);
    }
    if (!image_.isNull()) {
        painter.setClipRect(client);
        painter.drawImage(client.topLeft(), image_);
    }
    benchFirstFrameDrawn();
}

void PictureWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        accept();
}

// The window has no button to press; a player who reaches for the keyboard
// goes on with the key the terminal names for it, or with the usual ones.
void PictureWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace marvola::qt
