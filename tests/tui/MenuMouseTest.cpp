// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "shell/tui/DialogLayer.h"
#include "tests/ui/KeyboardCases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The mouse on the main window's menu, fed in as the terminal reads it: a
// press or release that belongs to the menu never reaches a control beneath.
namespace marvola::tui {
namespace {

using namespace ids;
using marvola::testing::RecordingDialog;

Input mouse(Key key, int row, int col, std::string text = {}) {
    Input in{key};
    in.row = row;
    in.col = col;
    in.text = std::move(text);
    return in;
}

// The main window on a layer that is never attached: its window's cells are
// the screen's.
class MenuMouse : public ::testing::Test {
  protected:
    MenuMouse() : window_(*resources::findTemplate(main_window::kName), dialog_), layer_(window_) {
        window_.open();
        layer_.start();
    }

    void click(int row, int col) {
        layer_.handle(mouse(Key::Click, row, col));
        layer_.handle(mouse(Key::Release, row, col));
    }
    // Opens a popup by a click on its title.
    void openByClick(int popup) {
        const auto slot =
            menuSlots(*window_.menu(), layer_.geometry().cols)[static_cast<std::size_t>(popup)];
        click(1, slot.col + 1);
        ASSERT_TRUE(layer_.menu()->isOpen());
    }
    MenuBar::Rect popup() const {
        return layer_.menu()->popupRect(0, 0, layer_.geometry().cols, 0);
    }
    // The middle cell of a control of the window.
    Cell cellOf(int id) const {
        const auto r = controlCells(*window_.find(id)->tpl, layer_.geometry());
        return {r.row, r.col + r.cols / 2};
    }

    RecordingDialog dialog_{std::string(main_window::kName)};
    ui::DialogWindow window_;
    DialogLayer layer_;
};

TEST_F(MenuMouse, AClickOnTheFrameOrASeparatorDoesNothing) {
    openByClick(0); // Neu, Laden, Speichern, a separator, Ende
    const MenuBar::Rect r = popup();
    const int separator = r.top + 1 + 3;
    for (const Cell at : {Cell{separator, r.left + 2}, Cell{r.top, r.left + 2},
                          Cell{r.top + r.rows - 1, r.left + 2}, Cell{r.top + 1, r.left}}) {
        SCOPED_TRACE(std::to_string(at.row) + "," + std::to_string(at.col));
        click(at.row, at.col);
        layer_.handle(mouse(Key::Click, at.row, at.col, "up")); // press and release as one
        EXPECT_TRUE(layer_.menu()->isOpen());
    }
    EXPECT_TRUE(dialog_.clicked.empty());
    click(r.top + 1 + 2, r.left + 2); // Speichern
    EXPECT_FALSE(layer_.menu()->isOpen());
    EXPECT_EQ(dialog_.clicked, std::vector<int>{main_menu::kSave});
}

TEST_F(MenuMouse, AClickThatClosesTheMenuPressesNothingBeneath) {
    struct Case {
        int button;
        int popup; // one that leaves the button free
    };
    for (const Case c : {Case{main_window::kEndOfYear, 0}, Case{main_window::kEndOfYear, 1},
                         Case{main_window::kTrade, 0}}) {
        SCOPED_TRACE(c.button);
        const Cell at = cellOf(c.button);
        openByClick(c.popup);
        ASSERT_FALSE(popup().contains(at.row, at.col));
        click(at.row, at.col);
        EXPECT_FALSE(layer_.menu()->isOpen());
        openByClick(c.popup);
        layer_.handle(mouse(Key::Click, at.row, at.col, "up"));
        EXPECT_FALSE(layer_.menu()->isOpen());
    }
    EXPECT_TRUE(dialog_.clicked.empty());
    // With the menu closed the same click does press.
    const Cell end = cellOf(main_window::kEndOfYear);
    click(end.row, end.col);
    EXPECT_EQ(dialog_.clicked, std::vector<int>{main_window::kEndOfYear});
}

// The information popup opens over the buttons; choosing from it and letting
// go there presses none of them, nor does a press held over the menu's life.
TEST_F(MenuMouse, AnItemOverAControlRunsOnlyTheCommand) {
    openByClick(1);
    const MenuBar::Rect r = popup();
    const int row = r.top + 1; // Chronik
    layer_.handle(mouse(Key::Click, row, r.left + 2));
    EXPECT_FALSE(layer_.menu()->isOpen());
    layer_.handle(mouse(Key::Release, row, r.left + 2));
    EXPECT_EQ(dialog_.clicked, std::vector<int>{main_menu::kChronicle});

    dialog_.clicked.clear();
    const Cell trade = cellOf(main_window::kTrade);
    layer_.handle(mouse(Key::Click, trade.row, trade.col));
    layer_.handle(Key::F10);
    layer_.handle(Key::Escape);
    layer_.handle(mouse(Key::Release, trade.row, trade.col));
    EXPECT_TRUE(dialog_.clicked.empty());
}

} // namespace
} // namespace marvola::tui
