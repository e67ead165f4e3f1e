// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace marvola::qt {

// The program keeps its texts in UTF-8.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text as a window shows it: the line breaks of the game's texts (CR LF) as
// the toolkit's.
inline QString toQtShown(std::string_view text) {
    QString shown = toQt(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

} // namespace marvola::qt
