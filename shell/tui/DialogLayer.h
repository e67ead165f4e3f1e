// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/DialogRenderer.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/Keys.h"
#include "shell/tui/Layout.h"
#include "shell/tui/MenuBar.h"
#include "shell/tui/Widget.h"
#include "ui/DialogWindow.h"

#include <curses.h>
#include <panel.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace marvola::tui {

// One open dialog on the terminal: its window and panel, the focus, the edit
// fields' cursors and the menu bar. It turns the player's input into clicks,
// typing and closing of the dialog window, as the keyboard rule of ui/ says.
// Nothing but attach, detach, setHidden and draw touches the screen.
class DialogLayer {
  public:
    explicit DialogLayer(ui::DialogWindow& window);
    ~DialogLayer();
    DialogLayer(const DialogLayer&) = delete;
    DialogLayer& operator=(const DialogLayer&) = delete;

    ui::DialogWindow& window() { return window_; }
    const DialogGeometry& geometry() const { return geometry_; }

    // A control of the template, added by the terminal, that the widget draws
    // and drives.
    void bindWidget(const ui::ControlTemplate* control, Widget* widget);

    // Call once the dialog's set-up hook has run.
    void start();
    // Lays the window out anew for a screen of that many rows, giving up blank
    // rows where it is taller. Call before attach.
    void fit(int screenRows);
    // The window and panel, centred on a screen of the given size (or with its
    // top row at top); made anew so that the panel order follows the calls.
    void attach(int screenRows, int screenCols, int top = -1);
    void detach();
    void setHidden(bool hidden);
    bool hidden() const { return hidden_; }

    // Draws the dialog (and its open menu) and returns where the terminal
    // cursor belongs on the screen: on the focused control, on the open
    // menu's highlighted item, else on the caption; {-1, -1} for a window
    // that is not on top or not shown. Only the window on top shows its
    // focus, as only it takes keys.
    // pairs gives the icons' pictures their colours.
    Cell draw(bool onTop = true, PairCache* pairs = nullptr);
    // The keys this window answers to now, for the hint line.
    std::string hint() const;
    // One thing the player did; afterwards the edit fields and the focus show
    // what the handlers left.
    void handle(const Input& in);

    // The index of the control that has the keyboard, or -1.
    int focus() const { return focus_; }
    // The menu bar, if the window has one.
    const MenuBar* menu() const { return menu_.get(); }

  private:
    ui::ControlState& control(int index) {
        return window_.controls()[static_cast<std::size_t>(index)];
    }
    bool isWidget(int index) const;
    bool isEdit(int index) const;
    void dispatch(const Input& in);
    void refreshEdits();
    void sync();
    void press(int index);
    void focusOn(int index);
    std::vector<int> tabStops() const;
    int nextStop(int step) const;
    void arrow(const Input& in);
    bool editKey(const Input& in);
    void onClick(const Input& in);
    void onRelease(const Input& in);
    void runMenuCommand(int id);
    int controlAt(int row, int col) const;

    ui::DialogWindow& window_;
    DialogGeometry geometry_;
    std::unique_ptr<MenuBar> menu_;
    std::map<std::size_t, EditLine> edits_;
    std::map<std::size_t, Widget*> widgets_;
    int focus_ = -1;
    // The button or radio the mouse went down on; it acts when the mouse comes
    // up over it again, as on the desktop, so that dragging away takes it back.
    int pressed_ = -1;
    WINDOW* win_ = nullptr;
    PANEL* panel_ = nullptr;
    int top_ = 0;
    int left_ = 0;
    int screenCols_ = 0; // 0 until attached
    bool hidden_ = false;
};

} // namespace marvola::tui
