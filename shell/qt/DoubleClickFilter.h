// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DoubleClickGuard.h"

#include <QObject>

class QApplication;

namespace marvola::qt {

// The double-click guard for every window of the program: a double click on
// a button that opens a window must not press what lies under the pointer in
// the window it opened, and Qt hands the second press (and the double click
// it makes of it) to whatever window is under the pointer by then. Presses
// are counted where the window system delivers them, once each; a window
// counts as changed when a window or dialog of the program is shown or hidden
// by the program (menus, tooltips and the window manager's minimising do not
// count). Only the left button is guarded; keys pass untouched.
class DoubleClickFilter final : public QObject {
  public:
    explicit DoubleClickFilter(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ui::DoubleClickGuard guard_;
};

// Installs one filter for the application's lifetime.
void guardDoubleClicks(QApplication& app);

} // namespace marvola::qt
