// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the terminal's icon pictures as a C++ table: every SVG named on the
// command line, and the stop sign the desktop's question box shows, each
// shrunk to the cells an icon control takes in the terminal. The icon is
// drawn square and centred, as the desktop draws it, at eight times the size
// and averaged down, so that each half-block pixel is the mean of what it
// covers rather than one sample of it.
//
// Usage: marvola_make_icons OUTPUT FILE.svg...
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// An icon control of the templates is five cells by two rows (the grid's
// icon()), each cell two pixels high.
constexpr int kCols = 5;
constexpr int kPixelRows = 4;
constexpr int kScale = 8;

struct Icon {
    std::string name;
    std::vector<unsigned> pixels; // 0xAARRGGBB, not premultiplied
};

Icon shrink(const std::string& name, const std::function<void(QPainter&, const QRectF&)>& draw) {
    QImage big(kCols * kScale, kPixelRows * kScale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const int side = std::min(big.width(), big.height());
        draw(painter, QRectF((big.width() - side) / 2.0, (big.height() - side) / 2.0, side, side));
    }
    Icon icon{name, {}};
    for (int y = 0; y < kPixelRows; ++y)
        for (int x = 0; x < kCols; ++x) {
            long a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx) {
                    const QRgb p = big.pixel(x * kScale + dx, y * kScale + dy);
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            // The colour is premultiplied: divided by the alpha it stands
            // for the covered part alone.
            const auto channel = [a](long sum) {
                return a == 0 ? 0u : static_cast<unsigned>(std::min(255L, (sum * 255 + a / 2) / a));
            };
            const auto alpha = static_cast<unsigned>((a + kScale * kScale / 2) / (kScale * kScale));
            icon.pixels.push_back(alpha << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
        }
    return icon;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT FILE.svg...\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<Icon> icons;
    for (int i = 2; i < argc; ++i) {
        QSvgRenderer renderer{QString::fromLocal8Bit(argv[i])};
        if (!renderer.isValid()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        icons.push_back(shrink(QFileInfo(QString::fromLocal8Bit(argv[i])).baseName().toStdString(),
                               [&](QPainter& p, const QRectF& r) { renderer.render(&p, r); }));
    }
    // The desktop's question box is a critical message box of its classic
    // style.
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style == nullptr)
        style = app.style();
    const QPixmap stop = style->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32);
    if (!stop.isNull())
        icons.push_back(shrink(
            "stop", [&](QPainter& p, const QRectF& r) { p.drawPixmap(r, stop, stop.rect()); }));
    std::sort(icons.begin(), icons.end(),
              [](const Icon& a, const Icon& b) { return a.name < b.name; });

    std::string out =
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// Made by marvola_make_icons (tools/icons) from resources/icons; not to be\n"
        "// edited by hand. Each icon is kIconCols x kIconPixelRows pixels, rows top\n"
        "// to bottom, 0xAARRGGBB.\n";
    out += "constexpr int kIconCols = " + std::to_string(kCols) + ";\n";
    out += "constexpr int kIconPixelRows = " + std::to_string(kPixelRows) + ";\n";
    out += "constexpr IconArt<kIconCols * kIconPixelRows> kIconArt[] = {\n";
    for (const Icon& icon : icons) {
        out += "    {\"" + icon.name + "\",\n     {";
        for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08X", icon.pixels[i]);
            out += hex;
            if (i + 1 < icon.pixels.size())
                out += (i + 1) % kCols == 0 ? ",\n      " : ", ";
        }
        out += "}},\n";
    }
    out += "};\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.data(), static_cast<qint64>(out.size())) !=
            static_cast<qint64>(out.size())) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
