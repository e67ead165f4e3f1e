// SPDX-License-Identifier: GPL-3.0-or-later
// Every icon the game's dialogs name has a drawing that renders; with
// MARVOLA_SCREENSHOTS set, a sheet of them all is written for a look by eye.
#include "shell/qt/IconStore.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

// Draws each listed icon twice through one SVG renderer: into a small transparent image whose
// painted pixels are counted, and into its own cell of a shared sheet. Names outside the list are
// then checked to yield no file. The sheet reaches the disk only when the environment variable
// gives a directory.
constexpr const char* kIcons[] = {"Adler1",       "urne1",   "sack1",   "sklave1",  "sklave2",
                                  "Soldat1",      "Soldat2", "Schwert", "schwert1", "SchildSpeer",
                                  "schildspeer1", "Kopf2",   "wagen1",  "herz1",    "brunnen",
                                  "Schiff",       "Schiff1", "schiff2", "Schiff3",  "Bogenschuetze",
                                  "Geld",         "marvola"};

TEST(Icons, EveryNamedIconRendersAndUnknownNamesHaveNone) {
    constexpr int kSide = 64;
    // Eight columns by three rows make 24 cells for the 22 names; a 25th would fall below the
    // image and needs another row.
    QImage sheet(kSide * 8, kSide * 3, QImage::Format_ARGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter painter(&sheet);
    int n = 0;
    for (const char* name : kIcons) {
        SCOPED_TRACE(name);
        const QString file = iconFile(name);
        ASSERT_FALSE(file.isEmpty());
        QSvgRenderer renderer(file);
        ASSERT_TRUE(renderer.isValid());
        QImage image(32, 32, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so without this the alpha count would be
        // meaningless.
        image.fill(Qt::transparent);
        QPainter p(&image);
        renderer.render(&p);
        p.end();
        int inked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(inked, 100) << "hardly anything drawn";
        // Cells fill row by row: n = 10 gives column 2, row 1, so that icon starts at (128, 64).
        renderer.render(&painter, QRectF((n % 8) * kSide, (n / 8) * kSide, kSide, kSide));
        ++n;
    }
    painter.end();
    EXPECT_TRUE(iconFile("").isEmpty());
    EXPECT_TRUE(iconFile("Adler2").isEmpty());
    EXPECT_FALSE(applicationIcon().isNull());

    if (const QByteArray dir = qgetenv("MARVOLA_SCREENSHOTS"); !dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        sheet.save(QString::fromLocal8Bit(dir) + QStringLiteral("/icons.png"));
    }
}

} // namespace
} // namespace marvola::qt
