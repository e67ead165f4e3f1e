// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace marvola::qt {

// Closes the popups still open (a completer's list, a combo box's list, a
// context menu) before the window they belong to goes. Qt ignores a window's
// activation while a popup is open and does not catch up once it closes: a
// window manager that gives the window below the focus while the popup
// lingers leaves the program with no active window, keys going nowhere.
void closePopups();

// Makes the window, shown again after the one above it went, the active
// window once more if it is not: the window manager's activation may have
// come while Qt ignored it, or there is no window manager to give it.
void activateAgain(QWidget& window);

} // namespace marvola::qt
