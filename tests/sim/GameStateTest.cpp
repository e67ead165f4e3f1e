// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/GameState.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Checks what a GameState holds at program start, after resetForNewGame, and in its year label.
// Program start and new game differ: money is 0 in the first and 4000 in the second.
TEST(GameState, ProgramStartValues) {
    GameState s;
    EXPECT_EQ(s.year, 202);
    EXPECT_EQ(s.rankTitle, " Römer ");
    EXPECT_EQ(s.enemyName, "Karthago");
    EXPECT_EQ(s.money, 0);
    EXPECT_TRUE(s.pricesStale);
    EXPECT_FALSE(s.prices.has_value());
    EXPECT_EQ(s.yearLabel(), "202 v.Chr ");
}

// The fields are first set away from their starting values, so one that the reset passed over
// would show below.
TEST(GameState, NewGameLeavesNothingOfTheOldGame) {
    GameState s;
    s.rankIndex = 5;
    s.rankTitle = " Ritter ";
    s.tradeShips[3] = 2;
    s.soldiersAtWar = 10;
    s.ridersAtWar = 3;
    s.privateerShips = 1;
    s.clientDonations = 7;
    s.year = 150;
    s.gameDirty = true;
    s.resetForNewGame("Gaius");
    EXPECT_EQ(s.playerName, "Gaius");
    EXPECT_EQ(s.money, 4000);
    EXPECT_EQ(s.land, 100);
    EXPECT_EQ(s.rankTitle, " Römer ");
    EXPECT_EQ(s.rankIndex, 0);
    EXPECT_EQ(s.tradeShipsTotal(), 0);
    EXPECT_EQ(s.soldiersAtWar + s.ridersAtWar + s.privateerShips + s.clientDonations, 0);
    EXPECT_EQ(s.year, 202);
    EXPECT_TRUE(s.gameDirty); // the refresh that follows decides
}

// The era comes from afterChrist alone: year 0 without the flag still reads v.Chr.
TEST(GameState, YearLabelOfBothEras) {
    GameState s;
    s.year = 0;
    EXPECT_EQ(s.yearLabel(), "0 v.Chr ");
    s.year = 12;
    s.afterChrist = true;
    EXPECT_EQ(s.yearLabel(), "12 n.Chr ");
}

} // namespace
} // namespace marvola
