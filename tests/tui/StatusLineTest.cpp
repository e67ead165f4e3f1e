// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/StatusLine.h"

#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "tests/InLanguage.h"
#include "ui/DialogWindow.h"
#include "ui/ServiceWindows.h"

#include <gtest/gtest.h>

namespace marvola::tui {
namespace {

using namespace ids::main_window;

// The main window of a game under way, its figures read from its template.
class StatusLineTest : public ::testing::Test {
  protected:
    // The six figures all differ, so a line that showed one in place of another would fail. They
    // go in as bare digits; the labels and units in the expected lines, such as "100 Morgen", are
    // added by statusLine.
    void SetUp() override {
        main_.open();
        for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{{kMoney, "3680"},
                                                                               {kLand, "100"},
                                                                               {kSlaves, "5"},
                                                                               {kShips, "1"},
                                                                               {kSoldiers, "20"},
                                                                               {kRiders, "2"}})
            main_.setText(id, text);
    }

    // Each call builds and opens a new window from the named template. The result of findTemplate
    // is dereferenced unchecked, so the name must be one that exists.
    std::string over(std::string_view name, int cols = 80) {
        ui::Dialog dialog{std::string(name)};
        ui::DialogWindow top(*resources::findTemplate(name), dialog);
        top.open();
        return statusLine(main_, top, cols);
    }

    // Must stay declared before main_, which is constructed with it: members are built in this
    // order and destroyed in reverse.
    ui::Dialog mainDialog_{"MARVOLA"};
    ui::DialogWindow main_{*resources::findTemplate(kName), mainDialog_};
};

// The money, and the figures the dialog on top trades by the words it shows.
TEST_F(StatusLineTest, TheMoneyAndWhatTheDialogTrades) {
    struct Case {
        std::string_view name, line;
    };
    // The money leads each line, and the figures that follow keep one order, Land, Sklaven,
    // Schiffe, Soldaten, with three blanks between them.
    for (const Case& c : {
             Case{"SKLAVENKAUF1", " Vermögen: 3680 Sesterzen   Sklaven: 5"},
             Case{"LANDKAUF", " Vermögen: 3680 Sesterzen   Land: 100 Morgen"},
             Case{"SCHIFFEKAUF", " Vermögen: 3680 Sesterzen   Schiffe: 1"},
             Case{"SOLDATENKAUF", " Vermögen: 3680 Sesterzen   Soldaten: 20"},
             Case{"REITERKAUF", " Vermögen: 3680 Sesterzen   Reiter: 2"},
             Case{"HANDELSSCHIFFESENDEN",
                  " Vermögen: 3680 Sesterzen   Sklaven: 5   Schiffe: 1   Soldaten: 20"},
             Case{"KSCHIFFESENDEN",
                  " Vermögen: 3680 Sesterzen   Sklaven: 5   Schiffe: 1   Soldaten: 20"},
             Case{"VERKAUF", " Vermögen: 3680 Sesterzen"}, // its goods are its own
             Case{"HANDEL",
                  " Vermögen: 3680 Sesterzen   Land: 100 Morgen   Sklaven: 5   Schiffe: 1"},
         }) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(over(c.name), c.line);
    }
}

// The line speaks the game's language; which figures it shows is found in
// the German the windows keep.
TEST_F(StatusLineTest, ShownInTheGamesLanguage) {
    // Held until the test ends, so that over() below runs in English. SetUp has already filled the
    // main window by then.
    testing::InLanguage english(ui::Language::English);
    EXPECT_EQ(over("LANDKAUF"), " Wealth: 3680 sesterces   Land: 100 iugera");
}

TEST_F(StatusLineTest, WholeFiguresAsManyAsFitAndNoneOverAWindowThatTradesNothing) {
    // The money takes 25 columns and the land 19 more, which makes 44. The slaves would need
    // another 13, 57 in all, so at 50 they are left out whole.
    EXPECT_EQ(over("HANDEL", 50), " Vermögen: 3680 Sesterzen   Land: 100 Morgen");
    // Not even the money fits in 10 columns, and a cut figure would mislead, so the line is empty.
    EXPECT_EQ(over("SKLAVENKAUF1", 10), "");
    // This window has no figure to trade, and then the money is not shown either, although 80
    // columns would hold it.
    ui::TextInputBox name("Marvola - Namenseingabe", "Wie wollen sie heißen?", "", 20);
    ui::DialogWindow entry(name.tpl(), name);
    entry.open();
    EXPECT_EQ(statusLine(main_, entry, 80), "");
}

} // namespace
} // namespace marvola::tui
