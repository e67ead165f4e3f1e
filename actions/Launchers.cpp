// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Launchers.h"

#include "actions/DonationsDialog.h"
#include "actions/EstateDialogs.h"
#include "actions/GoodsSaleDialog.h"
#include "actions/Market.h"
#include "actions/Menus.h"
#include "actions/PrivateersDialog.h"
#include "actions/TradeShipsDialog.h"
#include "actions/WarDialog.h"
#include "sim/Saturating.h"

#include <tuple>

namespace marvola {

// Every launcher copies its fields in, resets the keypad, runs the dialog and
// copies the fields back whichever way the dialog ended.

namespace {

// The figures of the estate that the main window shows.
auto shownFigures(const GameState& s) {
    // The tuple holds copies, not references, so a result taken earlier keeps the old figures
    // while the state changes.
    return std::tuple(s.money, s.land, s.slaves, s.ships, s.soldiers, s.riders);
}

// Runs the dialog and copies its fields back when it ends; they also go back
// after every command of the dialog, so that the main window beneath shows
// the estate as each deal leaves it.
template <typename CopyBack>
void runCopyingBack(ActionContext& ctx, ui::Dialog& dialog, CopyBack copyBack) {
    // The handler keeps references to the launcher's local dialog and to the state; it relies on
    // both being alive as long as commands arrive.
    dialog.afterEveryCommand([&ctx, copyBack] {
        // Has to be taken before the copy, or the comparison would find no difference. Goods,
        // trade ships and donations are not among these figures, so a change in them alone causes
        // no refresh here.
        const auto before = shownFigures(ctx.state);
        copyBack();
        if (shownFigures(ctx.state) != before)
            ctx.refreshMainWindow();
    });
    ctx.services.runModal(dialog);
    // Covers field changes made after the last command. copyBack thus runs several times for one
    // dialog and must give the same state each time: it assigns values and does not add to what an
    // earlier run left.
    copyBack();
}

} // namespace

void runTradeMenu(ActionContext& ctx) {
    for (;;) {
        // A new menu for each round, so no choice is left over from the last one.
        TradeMenu menu;
        ctx.services.runModal(menu);
        ctx.refreshMainWindow();
        switch (menu.choice()) {
        case TradeChoice::Ships:
            runShipsMenu(ctx);
            break;
        case TradeChoice::GoodsSale:
            runGoodsSale(ctx);
            break;
        case TradeChoice::Land:
            runLandDialog(ctx);
            break;
        case TradeChoice::Slaves:
            runSlavesDialog(ctx);
            break;
        case TradeChoice::None:
            // The only way out of the loop; after each of the other choices the trade menu opens
            // again.
            return;
        }
        ctx.refreshMainWindow();
    }
}

// Unlike the trade menu, this one is left only by its Back button. The return leads into the loop
// of runTradeMenu, which refreshes the main window and shows its own menu again.
void runShipsMenu(ActionContext& ctx) {
    for (;;) {
        ShipsMenu menu;
        ctx.services.runModal(menu);
        switch (menu.choice()) {
        case ShipsChoice::ShipsDeal:
            runShipsDialog(ctx);
            break;
        case ShipsChoice::TradeShips:
            runTradeShipsDialog(ctx);
            break;
        case ShipsChoice::Privateers:
            runPrivateersDialog(ctx);
            break;
        case ShipsChoice::Back:
            return;
        case ShipsChoice::None: // closed without a button: shown again
            break;
        }
        ctx.refreshMainWindow();
    }
}

void runGoodsSale(ActionContext& ctx) {
    GameState& s = ctx.state;
    GoodsSaleDialog dialog;
    dialog.currentGood = Getreide;
    dialog.money = s.money;
    dialog.stocks = s.goods;
    dialog.resetKeypad();
    // Has to come before the prices are read below. Prices that are still good are kept, so
    // opening the window again does not draw new ones.
    if (pricesNeeded(s))
        generatePrices(s, ctx.random);
    // A copy that is not written back: the dialog replaces its prices by the shown ones, and the
    // state keeps its own.
    dialog.salePrices = *s.prices;
    const auto copyBack = [&s, &dialog] {
        s.goods = dialog.stocks;
        s.money = dialog.money;
    };
    runCopyingBack(ctx, dialog, copyBack);
}

namespace {

// The buy-and-sell dialogs trade one field of the state for money.
template <typename D, typename Owner>
void runDealDialog(ActionContext& ctx, int32_t& field, int32_t Owner::*copy) {
    D dialog;
    dialog.resetKeypad();
    dialog.money = ctx.state.money;
    dialog.*copy = field;
    const auto copyBack = [&ctx, &field, &dialog, copy] {
        field = dialog.*copy;
        ctx.state.money = dialog.money;
    };
    runCopyingBack(ctx, dialog, copyBack);
}

} // namespace

void runLandDialog(ActionContext& ctx) {
    runDealDialog<LandDialog>(ctx, ctx.state.land, &LandDialog::stock);
}

void runSlavesDialog(ActionContext& ctx) {
    runDealDialog<SlavesDialog>(ctx, ctx.state.slaves, &SlavesDialog::stock);
}

void runShipsDialog(ActionContext& ctx) {
    runDealDialog<ShipsDialog>(ctx, ctx.state.ships, &ShipsDialog::stock);
}

void runTradeShipsDialog(ActionContext& ctx) {
    GameState& s = ctx.state;
    TradeShipsDialog dialog;
    dialog.ships = s.ships;
    dialog.slaves = s.slaves;
    dialog.soldiers = s.soldiers;
    dialog.grain = s.goods[Getreide];
    dialog.selectedPort.reset();
    dialog.showMap = ctx.showMap;
    dialog.resetKeypad();
    // The ships under way before the dialog opened. The closure holds its own copy, which stays
    // fixed while s.tradeShips changes.
    const auto atSea = s.tradeShips;
    const auto copyBack = [&s, &dialog, atSea] {
        s.ships = dialog.ships;
        s.soldiers = dialog.soldiers;
        s.goods[Getreide] = dialog.grain;
        s.slaves = dialog.slaves;
        // Starts from the old counts on every run, because shipsSentTo holds all ships sent since
        // the dialog opened. With 3 at sea and 2 sent, each run gives 5; adding to the result of
        // the run before would give 7 the second time.
        s.tradeShips = atSea;
        for (std::size_t port = 0; port < s.tradeShips.size(); ++port)
            addTo(s.tradeShips[port], dialog.shipsSentTo[port]);
    };
    runCopyingBack(ctx, dialog, copyBack);
    // The last copy back in runCopyingBack does not refresh by itself, so the window is brought up
    // to date here in any case.
    ctx.refreshMainWindow();
}

// Money is neither handed to this dialog nor copied back; only ships, soldiers, slaves and the
// privateer count pass through it.
void runPrivateersDialog(ActionContext& ctx) {
    GameState& s = ctx.state;
    PrivateersDialog dialog;
    dialog.ships = s.ships;
    dialog.soldiers = s.soldiers;
    dialog.slaves = s.slaves;
    dialog.privateerShips = s.privateerShips;
    dialog.resetKeypad();
    const auto copyBack = [&s, &dialog] {
        s.soldiers = dialog.soldiers;
        s.ships = dialog.ships;
        s.slaves = dialog.slaves;
        s.privateerShips = dialog.privateerShips;
    };
    runCopyingBack(ctx, dialog, copyBack);
}

// Shows the menu again after each action. Closing it without a button leaves the loop just as Back
// does, unlike in the ships menu.
void runWarMenu(ActionContext& ctx) {
    for (;;) {
        WarMenu menu;
        ctx.services.runModal(menu);
        switch (menu.choice()) {
        case WarChoice::Soldiers:
            runSoldiersDialog(ctx);
            break;
        case WarChoice::Riders:
            runRidersDialog(ctx);
            break;
        case WarChoice::War:
            runWarDialog(ctx);
            break;
        case WarChoice::Back:
        case WarChoice::None: // the menu closed
            ctx.refreshMainWindow();
            return;
        }
        ctx.refreshMainWindow();
    }
}

void runSoldiersDialog(ActionContext& ctx) {
    // The member traded is soldiers itself, where the estate dialogs use their own stock.
    runDealDialog<SoldiersDialog>(ctx, ctx.state.soldiers, &SoldiersDialog::soldiers);
}

void runRidersDialog(ActionContext& ctx) {
    runDealDialog<RidersDialog>(ctx, ctx.state.riders, &SoldiersDialog::riders);
}

// Does without runCopyingBack: the state stays untouched while the dialog is open, and only the
// numbers sent are taken from it afterwards. The dialog's own soldiers and riders are not copied
// back.
void runWarDialog(ActionContext& ctx) {
    GameState& s = ctx.state;
    WarDialog dialog;
    dialog.soldiers = s.soldiers;
    dialog.riders = s.riders;
    dialog.enemyName = s.enemyName;
    dialog.resetKeypad();
    ctx.services.runModal(dialog);
    // Moves the troops from the estate to the war: of 100 soldiers with 30 sent, 70 stay at home
    // and 30 are added to those already at war. These lines must run only once per dialog, since
    // they add and subtract.
    addTo(s.soldiersAtWar, dialog.sentSoldiers);
    addTo(s.ridersAtWar, dialog.sentRiders);
    subtractFrom(s.soldiers, dialog.sentSoldiers);
    subtractFrom(s.riders, dialog.sentRiders);
}

void runDonations(ActionContext& ctx) {
    GameState& s = ctx.state;
    DonationsDialog dialog;
    dialog.money = s.money;
    dialog.clientDonations = s.clientDonations;
    dialog.buildingDonations = s.buildingDonations;
    dialog.nobleBribes = s.nobleBribes;
    dialog.resetKeypad();
    const auto copyBack = [&s, &dialog] {
        s.money = dialog.money;
        s.clientDonations = dialog.clientDonations;
        s.buildingDonations = dialog.buildingDonations;
        s.nobleBribes = dialog.nobleBribes;
    };
    runCopyingBack(ctx, dialog, copyBack);
    // Needed because the refresh during the dialog looks only at the estate's figures, and no menu
    // loop follows this launcher to do it.
    ctx.refreshMainWindow();
}

} // namespace marvola
