// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;
class QPushButton;

namespace marvola::qt {

// The grey dialogs of the old desktop: the plain "Windows" style with a grey
// palette, whatever theme the desktop has.
void applyClassicLook(QApplication& app);

// A button of Qt's own windows (message boxes, the name entry) sized as the
// template buttons are: as wide as they are at least, and its text at least a
// character clear of either edge at any font size. Call it once the text and
// font are set.
void giveClassicSize(QPushButton& button);

} // namespace marvola::qt
