#pragma once

class QWidget;

namespace marvola::qt {

// Puts a window that is about to be shown for the first time at the centre of
// its parent, or of the screen it opens on when it has none, its frame
// included; a window once placed keeps its place when it is hidden and shown
// again.
void placeOnFirstShow(QWidget& window);
// Has it done whenever the window is shown, also for Qt's own windows.
void placeWhenShown(QWidget& window);

} // namespace marvola::qt
