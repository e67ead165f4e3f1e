// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <string>

namespace marvola::web {

// What the page reports of the player, in the terms of the window on top.
struct Event {
    enum class Kind { Click, Type, Key, Focus, Menu, Close, Chronicle, None };
    Kind kind = Kind::None;
    int index = -1;   // a control of the window on top (Click, Type, Focus)
    int id = 0;       // a menu command (Menu)
    std::string text; // the field's whole text (Type); the key's name (Key)
    bool shift = false;
    bool alt = false;
    // How many windows were open when the page sent it, or -1: an event the
    // page sent before the last window opened or closed is meant for another.
    int depth = -1;
    // The window the pointer or the typing was aimed at (its serial in the
    // snapshot), or -1 for a key, which goes to whatever window is on top: a
    // click the page sent before the window under it was replaced by another
    // of the same depth is meant for the one that went.
    int serial = -1;
};

// Reads one event as the page sends it, e.g. {"t":"key","key":"Tab","shift":true};
// anything else is Kind::None.
Event parseEvent(const std::string& json);

// The focus of one open dialog in the page, moved as the keyboard rule of
// every front end says: the page sends keys, clicks and typing, and draws the
// focus where this puts it.
class WebWindow {
  public:
    explicit WebWindow(ui::DialogWindow& window);

    ui::DialogWindow& window() { return window_; }
    const ui::DialogWindow& window() const { return window_; }
    int focus() const { return focus_; }

    // Call once the dialog's set-up hook has run.
    void start();
    // One event; afterwards the focus is where the handlers and the rule left it.
    // True when the page's key was used (the page then keeps the browser's own
    // handling of it from happening).
    bool handle(const Event& event);

  private:
    bool key(const Event& event);
    void press(int index);
    void focusOn(int index);
    void sync();
    bool valid(int index) const;

    ui::DialogWindow& window_;
    int focus_ = -1;
};

} // namespace marvola::web
