// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop learns of the program from its installed files: the menu
// entry, the type of a saved game and the metainfo must name the same things,
// and the metainfo must pass the tool that software centres trust.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace {

const QString kShellQt = QStringLiteral(MARVOLA_TEST_DATA "/../../shell/qt/");

QString readFile(const QString& name) {
    QFile file(kShellQt + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString firstMatch(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).captured(1);
}

TEST(DesktopFiles, EntryTypeAndMetainfoAgree) {
    const QString entry = readFile(QStringLiteral("marvola.desktop"));
    const QString mime = readFile(QStringLiteral("marvola-savegame.xml"));
    const QString meta = readFile(QStringLiteral("io.github.marvola.metainfo.xml"));
    ASSERT_FALSE(entry.isEmpty() || mime.isEmpty() || meta.isEmpty());

    // The file the desktop hands over reaches the program.
    EXPECT_TRUE(firstMatch(entry, QStringLiteral("^Exec=(.*)$")).endsWith(QStringLiteral(" %f")));
    const QString type = firstMatch(mime, QStringLiteral("<mime-type type=\"([^\"]+)\""));
    EXPECT_EQ(type, QStringLiteral("application/x-marvola-savegame"));
    EXPECT_EQ(firstMatch(entry, QStringLiteral("^MimeType=(.*)$")), type + QLatin1Char(';'));
    EXPECT_EQ(firstMatch(mime, QStringLiteral("<glob pattern=\"([^\"]+)\"")),
              QStringLiteral("*.sav"));
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<mediatype>([^<]+)</mediatype>")), type);
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<launchable type=\"desktop-id\">([^<]+)<")),
              QStringLiteral("marvola.desktop"));
    // The licence a software centre shows is the one the source comes with.
    EXPECT_EQ(firstMatch(meta, QStringLiteral("<project_license>([^<]+)<")),
              QStringLiteral("GPL-3.0-or-later"));
    EXPECT_TRUE(QFile::exists(kShellQt + QStringLiteral("../../COPYING")));
}

TEST(DesktopFiles, MetainfoValidates) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (tool.isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed";
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                          kShellQt + QStringLiteral("io.github.marvola.metainfo.xml")});
    ASSERT_TRUE(validate.waitForFinished(60000));
    EXPECT_EQ(validate.exitCode(), 0) << validate.readAll().toStdString();
}

} // namespace
