// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's status region says after an event.
#include "shell/web/Spoken.h"
#include "resources/KeypadIds.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "resources/TradeIds.h"

#include <gtest/gtest.h>

#include <string>

namespace marvola::web {
namespace {

namespace a11y = ui::accessible;

class PlainDialog final : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

struct Open {
    explicit Open(std::string_view name)
        : dialog(std::string(name)), window(*resources::findTemplate(name), dialog) {}
    // The dialog is declared first because the window's constructor takes it.
    PlainDialog dialog;
    ui::DialogWindow window;
};

TEST(SpokenTest, BackInTheMainWindowItSaysTheYearTheTitleAndTheMoney) {
    Open main(ids::main_window::kName);
    main.window.setText(ids::main_window::kYear, "202 v.Chr");
    main.window.setText(ids::main_window::kTitleAndName, "Römer Jürgen");
    main.window.setText(ids::main_window::kMoney, "4000");
    // Taken after the three texts are set, so the money is the one difference. Year and title are
    // spoken all the same: coming back to the main window gives the whole summary.
    const a11y::Texts before = a11y::texts(main.window);
    main.window.setText(ids::main_window::kMoney, "3600");
    EXPECT_EQ(spokenAfter(main.window, before, true, false),
              "202 v.Chr, Römer Jürgen, 3600 Sesterzen");
}

TEST(SpokenTest, BackInAMenuItSaysOnlyWhatChanged) {
    // Its name comes with the focus.
    Open menu(ids::trade_menu::kName);
    // Before and now are the same here, and a menu has no summary like the main window's, so
    // nothing is left to say.
    EXPECT_EQ(spokenAfter(menu.window, a11y::texts(menu.window), true, false), "");
}

TEST(SpokenTest, ADealSaysItsResultAndTypingSaysNothing) {
    Open deal(ids::land_deal::kName);
    a11y::Texts before = a11y::texts(deal.window);
    deal.window.setText(ids::deal::kStatus, "Land wurden gekauft.");
    EXPECT_EQ(spokenAfter(deal.window, before, false, false), "Land wurden gekauft.");

    // A fresh snapshot is needed: against the old one the status line would still count as changed
    // and be spoken again.
    before = a11y::texts(deal.window);
    deal.window.setText(ids::keypad::kAmountField, "12");
    // Both calls see the same change from the same snapshot. Only the last argument differs: true
    // for typing, which stays silent, and false for a key of the keypad, which gives "12.".
    EXPECT_EQ(spokenAfter(deal.window, before, false, true), "") << "the reader echoes typing";
    EXPECT_EQ(spokenAfter(deal.window, before, false, false), "12.") << "a key's display";
}

} // namespace
} // namespace marvola::web
