// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/DialogUnits.h"

#include <QFontMetricsF>
#include <cmath>

namespace marvola::qt {

namespace {
// The average over the letters, as dialog units have always been measured; the
// font's own average width is often narrower than real words.
double averageLetterWidth(const QFontMetricsF& fm) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return fm.horizontalAdvance(letters) / letters.size();
}
} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF fm(font);
    charWidth_ = std::ceil(averageLetterWidth(fm));
    charHeight_ = static_cast<int>(std::ceil(fm.height()));
}

int DialogUnits::x(int units) const {
    return static_cast<int>(std::lround(units * charWidth_ / 4.0));
}

int DialogUnits::y(int units) const {
    return static_cast<int>(std::lround(units * charHeight_ / 8.0));
}

QRect DialogUnits::rect(const ui::Rect& r) const {
    const int left = x(r.x);
    const int top = y(r.y);
    return {left, top, x(r.x + r.w) - left, y(r.y + r.h) - top};
}

} // namespace marvola::qt
