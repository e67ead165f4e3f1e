// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Deals.h"
#include "actions/Donations.h"
#include "actions/Voyages.h"
#include "actions/WarDialog.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Checks the arithmetic behind deals, voyages, war and donations by calling the rules directly. A
// deal or gift is either carried out in full or refused with money and stock left alone, while a
// number of troops is cut to what is at home. The functions change money and stocks through
// references, so a test reads the results back from its own variables. Many cases sit next to a
// limit of int32_t, because units times a price, or ships times their needs, can exceed it.
TEST(Deals, PurchaseCostIsComparedInItsExactValue) {
    struct Case {
        int32_t money;
        // 64 bits wide because orderSize can return 2147483648, which int32_t cannot hold.
        int64_t units;
        int32_t price;
        DealResult result;
    };
    // 8589935 x 250 is 2147483750, 103 above INT32_MAX, and 4294968 x 500 is 353 above it. Wrapped
    // to 32 bits, both would be negative and look affordable.
    for (const Case c : {
             Case{5000000, 5, 1000000, DealResult::Done},
             Case{4999999, 5, 1000000, DealResult::NotEnoughMoney},
             Case{INT32_MAX, 40000000, 64, DealResult::NotEnoughMoney}, // 2.56e9
             Case{INT32_MAX, 8589935, 250, DealResult::NotEnoughMoney},
             Case{INT32_MAX, 4294968, 500, DealResult::NotEnoughMoney},
             Case{INT32_MAX, 2147483648, 1000000, DealResult::NotEnoughMoney},
             Case{-1, 0, 64, DealResult::NotEnoughMoney}, // 0 costs more than a debt
             Case{0, 0, 64, DealResult::Done},
         }) {
        int32_t money = c.money;
        int32_t stock = 7;
        EXPECT_EQ(buy(money, stock, c.units, c.price), c.result) << c.units;
        if (c.result == DealResult::Done) {
            EXPECT_EQ(money, c.money - c.units * c.price);
            EXPECT_EQ(stock, 7 + c.units);
        } else {
            EXPECT_EQ(money, c.money);
            EXPECT_EQ(stock, 7);
        }
    }
}

TEST(Deals, SaleBackPaysTheFullPriceUpToTheTreasury) {
    int32_t money = 0;
    int32_t ships = 10;
    EXPECT_EQ(sellBack(money, ships, 11, 1000000), DealResult::NotEnoughStock);
    EXPECT_EQ(sellBack(money, ships, 10, 1000000), DealResult::Done);
    EXPECT_EQ(money, 10000000);
    EXPECT_EQ(ships, 0);

    // Two slaves bring 128 where only 64 fit; one brings exactly 64 and fills the treasury.
    money = INT32_MAX - 64;
    int32_t slaves = 2;
    EXPECT_EQ(sellBack(money, slaves, 2, 64), DealResult::TreasuryFull);
    EXPECT_EQ(money, INT32_MAX - 64);
    EXPECT_EQ(slaves, 2);
    EXPECT_EQ(sellBack(money, slaves, 1, 64), DealResult::Done);
    EXPECT_EQ(money, INT32_MAX);
}

TEST(Deals, DismissingTakesNoMoney) {
    int32_t soldiers = 5;
    EXPECT_EQ(dismiss(soldiers, 6), DealResult::NotEnoughStock);
    EXPECT_EQ(dismiss(soldiers, 5), DealResult::Done);
    EXPECT_EQ(soldiers, 0);
    EXPECT_EQ(orderSize(-5), 5);
    EXPECT_EQ(orderSize(INT32_MIN), 2147483648);
}

TEST(Voyages, TradeNeedsAreComparedWithoutWrapping) {
    // Three ships need 200 x 3 = 600, 50 x 3 = 150 and 10000 x 3 = 30000, so this fleet covers
    // them exactly. The next four cases each fall one short in a different field.
    const TradeFleet home{3, 600, 150, 30000};
    EXPECT_TRUE(canEquip(home, 3));
    EXPECT_FALSE(canEquip({3, 600, 149, 30000}, 3));
    EXPECT_FALSE(canEquip({3, 599, 150, 30000}, 3));
    EXPECT_FALSE(canEquip({3, 600, 150, 29999}, 3));
    EXPECT_FALSE(canEquip({2, 600, 150, 30000}, 3));
    // 429497 x 10000 wraps to a small 32-bit number; the grain must still not do.
    EXPECT_FALSE(canEquip({INT32_MAX, INT32_MAX, INT32_MAX, 100000}, 429497));
    // In 32 bits the needs of 85899346 ships would shrink to 16, 4 and 800, since 200, 50 and
    // 10000 times that number lie just above multiples of 2^32.
    EXPECT_FALSE(canEquip({INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, 85899346));
    TradeFleet fleet = home;
    equip(fleet, 3);
    EXPECT_EQ(fleet.ships, 0);
    EXPECT_EQ(fleet.slaves, 0);
    EXPECT_EQ(fleet.soldiers, 0);
    EXPECT_EQ(fleet.grain, 0);
}

TEST(Voyages, PrivateersNeedTwoHundredOfEachPerShip) {
    PrivateerFleet fleet{400, 2, 400, 0};
    EXPECT_FALSE(sendPrivateers(fleet = {399, 2, 400, 0}, 2));
    EXPECT_FALSE(sendPrivateers(fleet = {400, 2, 399, 0}, 2));
    EXPECT_FALSE(sendPrivateers(fleet = {400, 1, 400, 0}, 2));
    // 200 x 21474837 wraps negative in 32 bits.
    EXPECT_FALSE(sendPrivateers(fleet = {INT32_MAX, INT32_MAX, INT32_MAX, 0}, 21474837));
    // The two ships sent join the one already out, which gives the 3 below.
    fleet = {400, 2, 400, 1};
    EXPECT_TRUE(sendPrivateers(fleet, 2));
    EXPECT_EQ(fleet.soldiers, 0);
    EXPECT_EQ(fleet.ships, 0);
    EXPECT_EQ(fleet.slaves, 0);
    EXPECT_EQ(fleet.privateerShips, 3);
}

// The sign is dropped before the cut: -20 sends 20, and INT32_MIN becomes 2147483648, which is
// then cut to the INT32_MAX at home.
TEST(War, AnEntryIsCutToTheTroopsAtHome) {
    EXPECT_EQ(troopsToSend(150, 100), 100);
    EXPECT_EQ(troopsToSend(99, 100), 99);
    EXPECT_EQ(troopsToSend(100, 100), 100);
    EXPECT_EQ(troopsToSend(-20, 100), 20);
    EXPECT_EQ(troopsToSend(5, 0), 0);
    EXPECT_EQ(troopsToSend(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Donations, OnlyAPositiveCoveredGiftToARecipientIsGiven) {
    int32_t money = 5000;
    DonationTotals totals;
    EXPECT_TRUE(donate(money, totals, Recipient::Nobility, 2000));
    // Only 3000 are left after the first gift, so 4000 is refused; the later gift of exactly 3000
    // is accepted and empties the treasury.
    EXPECT_FALSE(donate(money, totals, Recipient::Nobility, 4000));
    EXPECT_FALSE(donate(money, totals, Recipient::None, 100));
    EXPECT_FALSE(donate(money, totals, Recipient::Clients, 0));
    EXPECT_FALSE(donate(money, totals, Recipient::Clients, -100));
    EXPECT_TRUE(donate(money, totals, Recipient::Buildings, 3000));
    EXPECT_EQ(money, 0);
    EXPECT_EQ(totals.nobility, 2000);
    EXPECT_EQ(totals.buildings, 3000);
    EXPECT_EQ(totals.clients, 0);
    money = -5;
    EXPECT_FALSE(donate(money, totals, Recipient::Clients, 1));
}

} // namespace
} // namespace marvola
