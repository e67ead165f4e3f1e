#include "shell/qt/PictureWindow.h"

#include "shell/BenchHooks.h"
#include "shell/qt/QtText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace marvola::qt {

QImage toImage(const ui::Picture& picture, bool monochrome) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() <
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return {};
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint32_t* source =
            picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        for (int x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | (source[x] & 0xFFFFFFu);
    }
    if (monochrome)
        image.invertPixels();
    return image;
}

namespace {
constexpr int kMiniatureSide = 64;
}

PictureWindow::PictureWindow(const ui::PictureView& view, QWidget* parent)
    : QDialog(parent), framed_(!view.titleBar) {
    setObjectName(QStringLiteral("picture"));
    setWindowTitle(toQt(view.caption));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint;
    if (view.titleBar)
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setFixedSize(view.windowWidth, view.windowHeight);

    const QScreen* screen = this->screen();
    const bool monochrome = screen != nullptr && screen->depth() <= 1;
    if (view.picture != nullptr)
        image_ = toImage(*view.picture, monochrome);
    if (!image_.isNull())
        setWindowIcon(QPixmap::fromImage(image_.scaled(
            kMiniatureSide, kMiniatureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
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

} // namespace marvola::qt
