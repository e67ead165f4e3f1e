// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/IconView.h"

#include "shell/qt/IconStore.h"

#include <QPainter>

namespace marvola::qt {

// Loads an icon's SVG when its name changes and paints it in a centred square; whether the
// renderer is valid decides if anything is drawn.
IconView::IconView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconView::setIconName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    const QString file = iconFile(name.toStdString());
    // Loading empty data leaves the renderer invalid, so the previous icon does not linger under
    // an unknown name.
    if (file.isEmpty() || !renderer_.load(file))
        renderer_.load(QByteArray());
    update();
}

QRect IconView::drawingRect() const {
    // A 100 by 60 widget gives a 60-pixel square starting at x 20, y 0.
    const int side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void IconView::paintEvent(QPaintEvent*) {
    if (!renderer_.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, drawingRect());
}

} // namespace marvola::qt
