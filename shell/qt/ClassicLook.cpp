// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/ClassicLook.h"

#include "shell/qt/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <algorithm>
#include <cmath>

namespace marvola::qt {

// Gives the application Qt's "Windows" style with a fixed grey palette, and sizes single push
// buttons to match the template buttons. The two functions share no data, but a button's size hint
// comes from the current style, so the style should be set before giveClassicSize measures a
// button.
void applyClassicLook(QApplication& app) {
    // The factory returns null for a style it cannot make; the current style then stays and only
    // the palette changes.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);

    const QColor grey(192, 192, 192);
    const QColor shadow(128, 128, 128);
    QPalette p;
    p.setColor(QPalette::Window, grey);
    p.setColor(QPalette::Button, grey);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, grey);
    p.setColor(QPalette::Light, Qt::white);
    p.setColor(QPalette::Midlight, QColor(223, 223, 223));
    p.setColor(QPalette::Mid, shadow);
    p.setColor(QPalette::Dark, shadow);
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0, 0, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, Qt::black);
    // Setting a role without a group fills all groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(QPalette::Disabled, role, shadow);
    p.setColor(QPalette::Disabled, QPalette::Base, grey);
    app.setPalette(p);
}

} // namespace marvola::qt

namespace marvola::qt {

void giveClassicSize(QPushButton& button) {
    const DialogUnits units(button.font());
    QString text = button.text();
    // Measures the text as it is drawn: a doubled ampersand is parked as a control character while
    // the mnemonic marks are removed, so "A && &B" is measured as "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int margin = static_cast<int>(std::ceil(units.charWidth()));
    // The template buttons' size on the cell grid: 12 by 1.5 characters.
    const int width =
        std::max(units.x(48), QFontMetrics(button.font()).horizontalAdvance(text) + 2 * margin);
    const int height = std::max(units.y(12), button.sizeHint().height());
    button.setMinimumSize(width, height);
}

} // namespace marvola::qt
