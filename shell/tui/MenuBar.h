// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/Keys.h"
#include "shell/tui/Layout.h"

#include <curses.h>
#include <panel.h>

namespace marvola::tui {

// The menu bar of a dialog window and its one open popup. The popup is a panel
// of its own above the dialog.
class MenuBar {
  public:
    explicit MenuBar(const ui::MenuTemplate& menu) : menu_(&menu) {}
    ~MenuBar() { dropPopup(); }
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    bool isOpen() const { return open_ >= 0; }
    void open(int popup);
    void close();

    // The bar in row 1 of a window cols cells wide.
    void drawBar(WINDOW* win, int cols) const;
    // Where the open popup stands on a screen screenCols wide (0: unknown, as
    // wide as it needs), below its title in a window cols wide at (top, left).
    struct Rect {
        int top = 0, left = 0, rows = 0, cols = 0;
        bool contains(int row, int col) const {
            return row >= top && row < top + rows && col >= left && col < left + cols;
        }
    };
    Rect popupRect(int top, int left, int cols, int screenCols) const;
    // The open popup below its title; the window starts at (top, left) on
    // screen. Returns the screen cell of the highlighted item's first letter,
    // where the cursor shows it.
    Cell drawPopup(int top, int left, int cols);
    // The popup window goes; it is made again at the next draw.
    void dropPopup();

    // The popup whose title has this mnemonic, or -1.
    int popupForKey(std::string_view letter) const;
    // The popup whose title covers a column of the bar, or -1.
    int popupAt(int col, int cols) const;

    // A key or click while a popup is open: returns the chosen command, or 0.
    // A click is the menu's whatever it hits: outside the popup it closes the
    // menu and goes no further, on the popup's frame or a separator it does
    // nothing, so that no control beneath ever gets it.
    int handle(const Input& in, int top, int left, int cols, int screenCols);

  private:
    void step(int delta);
    int itemForKey(std::string_view letter) const;

    const ui::MenuTemplate* menu_;
    int open_ = -1;
    int item_ = 0;
    WINDOW* win_ = nullptr;
    PANEL* panel_ = nullptr;
};

// Draws a text with its mnemonic character underlined.
void drawMnemonic(WINDOW* win, int row, int col, const Mnemonic& m, attr_t attr);

} // namespace marvola::tui
