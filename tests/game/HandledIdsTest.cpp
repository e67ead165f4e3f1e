// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog object of the game against the template it names: a handler
// for an id the player cannot click is dead, a button without a handler does
// nothing.
#include "OpenedDialogs.h"
#include "actions/DonationsDialog.h"
#include "actions/EstateDialogs.h"
#include "actions/GoodsSaleDialog.h"
#include "actions/Menus.h"
#include "actions/PrivateersDialog.h"
#include "actions/SoldiersDialog.h"
#include "actions/TradeShipsDialog.h"
#include "actions/WarDialog.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "resources/YearEndIds.h"
#include "shell/game/HistoryWindow.h"
#include "shell/game/LanguageDialog.h"
#include "shell/game/MainWindow.h"
#include "shell/game/YearEndReports.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace marvola {
namespace {

using namespace ids;
using testing::FixedClock;
using testing::OpenedDialogs;
using testing::SeenDialog;

// Every dialog object the game makes, each as the game makes it.
std::vector<SeenDialog> everyDialog() {
    // Dialogs get into the list in two ways: those that can be built on their own are added
    // directly, the rest are recorded by the services when the game code opens them.
    std::vector<SeenDialog> all;
    // Each argument below but the main window is a temporary that is gone after its statement; the
    // test works from the SeenDialog built here.
    const auto add = [&all](const ui::Dialog& d) { all.emplace_back(d); };
    add(TradeMenu());
    add(ShipsMenu());
    add(WarMenu());
    add(GoodsSaleDialog());
    add(SlavesDialog());
    add(LandDialog());
    add(ShipsDialog());
    add(TradeShipsDialog());
    add(PrivateersDialog());
    add(SoldiersDialog());
    add(RidersDialog());
    add(WarDialog());
    add(DonationsDialog());
    const History history;
    ui::NullServices none;
    add(HistoryWindow(none, history));
    add(LanguageDialog());

    OpenedDialogs services;
    // Set before kNew is clicked: a new game asks for a name, and a cancelled entry would start
    // none.
    services.replies.textInput = ui::kOk;
    services.replies.text = "Gaius";
    FixedClock clock;
    Random random(clock);
    MainWindow mainWindow(services, random);
    // Added by hand, since the DialogWindow below drives it directly and it is not opened through
    // the services.
    add(mainWindow);
    ui::DialogWindow window(*resources::findTemplate(mainWindow.templateName()), mainWindow);
    window.open();
    for (const int id : {main_menu::kNew, main_menu::kAuthor, main_menu::kGameInfo})
        window.click(id);

    YearEndReports reports(services, [] {});
    // Queued before showPromotion, so that the info button is pressed once that report is up; the
    // other reports have no press queued.
    services.press(promotion::kName, promotion::kInfo);
    reports.showEvent({});
    reports.showHarvest({});
    reports.showMarriage({});
    reports.showCampaign({});
    reports.showPromotion({});
    reports.showChronicle({});
    // Taken over last, when the menu clicks and the reports have both left their dialogs in the
    // same services. A dialog listed twice is only checked twice.
    all.insert(all.end(), services.opened.begin(), services.opened.end());
    return all;
}

TEST(HandledIds, EveryDialogHandlesExactlyTheCommandsOfItsTemplate) {
    const std::vector<SeenDialog> dialogs = everyDialog();
    std::set<std::string> covered;
    for (const SeenDialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        covered.insert(d.name);
        const auto* tpl = resources::findTemplate(d.name);
        // Ends the test here, because the template is dereferenced below.
        ASSERT_NE(tpl, nullptr);
        // A set, so a command found both on a button and in the menu counts once.
        std::set<int> commands;
        for (const auto& c : tpl->controls)
            if (ui::isClickable(c.kind))
                commands.insert(c.id);
        if (tpl->menu != nullptr)
            for (const auto& popup : tpl->menu->popups)
                for (const auto& item : popup.items)
                    if (item.id != 0) // a separator
                        commands.insert(item.id);
        const std::set<int> handled(d.handled.begin(), d.handled.end());
        // EXPECT rather than ASSERT, so one run lists the mismatches of all dialogs.
        for (const int id : handled) {
            EXPECT_TRUE(commands.count(id)) << "a handler for " << id << ", which nothing clicks";
        }
        for (const int id : commands) {
            // Keypad keys are excused in this direction only: a handler for a key id must still
            // match a control or menu item in the loop above.
            if (!(d.keypad && keypad::isKeyId(id))) {
                EXPECT_TRUE(handled.count(id)) << id << " can be clicked but has no handler";
            }
        }
    }
    // Every template belongs to a dialog the game makes.
    for (const auto* t : resources::allTemplates())
        EXPECT_TRUE(covered.count(std::string(t->name))) << t->name << " is shown by no dialog";
}

} // namespace
} // namespace marvola
