// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace marvola::qt {

// Where the client area of a window goes whose frame, the given margins
// around the client, is centred on the area around, with the whole frame
// kept on the screen's available area as far as it fits, its top left
// corner first.
QPoint centredClient(const QRect& around, const QSize& client, const QMargins& frame,
                     const QRect& available);

// Puts the window, whenever it is shown for the first time, at the centre of
// its parent, or of the screen it opens on when it has none, its frame
// included; a window once placed keeps its place when it is hidden and shown
// again. Also for Qt's own windows.
void placeWhenShown(QWidget& window);

} // namespace marvola::qt
