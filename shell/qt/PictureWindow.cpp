#include "shell/qt/PictureWindow.h"

#include "shell/BenchHooks.h"
#include "shell/qt/QtText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <cstring>

namespace marvola::qt {

QImage toImage(const ui::Picture& picture, bool monochrome) {
    if (!picture.complete())
        return {};
    // The image keeps the picture's indices; its colour table has all 256
    // entries so that an index beyond the picture's own table shows black, as
    // Picture::pixel has it. A two-colour display gets the table inverted: the
    // image's own inversion would turn the indices, not the colours.
    QList<QRgb> table(256, 0xFF000000u);
    for (std::size_t i = 0; i < picture.palette.size() && i < 256; ++i)
        table[static_cast<qsizetype>(i)] = 0xFF000000u | (picture.palette[i] & 0xFFFFFFu);
    if (monochrome)
        for (QRgb& c : table)
            c ^= 0xFFFFFFu;
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    image.setColorTable(table);
    const auto width = static_cast<std::size_t>(picture.width);
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(image.scanLine(y), picture.indices.data() + static_cast<std::size_t>(y) * width,
                    width);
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
