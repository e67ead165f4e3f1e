// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/script/StateJson.h"

#include <gtest/gtest.h>

namespace marvola::script {
namespace {

// The state answer is read by scripts that go by its keys' order: the fields
// of the state in their order, then the year ends in the chronicle's.
TEST(StateJson, NamesEveryFieldInItsPlace) {
    // Every field gets a value unlike its default in the first case below, so a key that is
    // dropped or left at its default shows up in the text.
    GameState s;
    s.marriageDelay = 3;
    s.gameDirty = true;
    // The umlaut takes two bytes in UTF-8. dump() leaves it unescaped by default, so the expected
    // JSON holds the same letters.
    s.playerName = "Jörg";
    s.rankTitle = " Ädil ";
    s.year = 14;
    s.rankIndex = 5;
    s.afterChrist = true;
    // A fresh state already has "Karthago" as its enemy, so only a reset one can show that an
    // absent name is written as null and not left out.
    s.enemyName.reset();
    s.money = -7;
    s.land = 11;
    s.slaves = 12;
    s.ships = 13;
    s.soldiers = 14;
    s.riders = 15;
    s.soldiersAtWar = 16;
    s.ridersAtWar = 17;
    s.tradeShips = {1, 2, 3, 4, 5, 6, 7};
    s.privateerShips = 18;
    s.goods = {21, 22, 23, 24, 25, 26, 27, 28};
    s.clientDonations = 31;
    s.buildingDonations = 32;
    s.nobleBribes = 33;
    s.popularity = 0.1;
    // A third has no exact binary form. The expected text, -0.3333333333333333, pins how many
    // digits are written.
    s.nobleStanding = -1.0 / 3.0;
    s.pricesStale = false;
    // Whole prices must still come out as floating-point numbers, 2 as 2.0. The array is optional,
    // and null in a new game.
    s.prices = std::array<double, kGoodsCount>{1.5, 2, 3, 4, 5, 6, 7, 8.25};
    History h;
    // The record copies its figures from s, so it has to be made after all the fields above are
    // set. Its year comes from the argument: 13 here against 14 in the state. The BILANZ1 texts
    // passed along do not appear in the expected history.
    h.append(recordOfYearEnd(13, true, s, {{"BILANZ1", {{801, "x"}}}}));

    const struct {
        const char* what;
        GameState state;
        History history;
        std::string json;
    } cases[] = {
        {"a new game", GameState{}, History{},
         R"({"marriageDelay":0,"gameDirty":false,"playerName":"","rankTitle":" Römer ",)"
         R"("year":202,"rankIndex":0,"afterChrist":false,"enemyName":"Karthago",)"
         R"("money":0,"land":0,"slaves":0,"ships":0,"soldiers":0,"riders":0,)"
         R"("soldiersAtWar":0,"ridersAtWar":0,"tradeShips":[0,0,0,0,0,0,0],)"
         R"("privateerShips":0,"goods":[0,0,0,0,0,0,0,0],)"
         R"("clientDonations":0,"buildingDonations":0,"nobleBribes":0,)"
         R"("popularity":0.0,"nobleStanding":0.0,"pricesStale":true,"prices":null,)"
         R"("history":[]})"},
        {"every field set", s, h,
         R"({"marriageDelay":3,"gameDirty":true,"playerName":"Jörg","rankTitle":" Ädil ",)"
         R"("year":14,"rankIndex":5,"afterChrist":true,"enemyName":null,)"
         R"("money":-7,"land":11,"slaves":12,"ships":13,"soldiers":14,"riders":15,)"
         R"("soldiersAtWar":16,"ridersAtWar":17,"tradeShips":[1,2,3,4,5,6,7],)"
         R"("privateerShips":18,"goods":[21,22,23,24,25,26,27,28],)"
         R"("clientDonations":31,"buildingDonations":32,"nobleBribes":33,)"
         R"("popularity":0.1,"nobleStanding":-0.3333333333333333,"pricesStale":false,)"
         R"("prices":[1.5,2.0,3.0,4.0,5.0,6.0,7.0,8.25],)"
         R"("history":[{"year":13,"afterChrist":true,"rankTitle":" Ädil ",)"
         R"("money":-7,"land":11,"slaves":12,"ships":13,"soldiers":14,"riders":15,)"
         R"("popularity":0.1,"nobleStanding":-0.3333333333333333,)"
         R"("goods":[21,22,23,24,25,26,27,28],"tradeShips":[1,2,3,4,5,6,7],)"
         R"("privateerShips":18,"soldiersAtWar":16,"ridersAtWar":17}]})"},
    };
    // Comparing dumped text instead of parsed values makes the order of the keys count. A plain
    // nlohmann::json would sort them by name and fail here, so stateToJson has to return a type
    // that keeps insertion order.
    for (const auto& c : cases)
        EXPECT_EQ(stateToJson(c.state, c.history).dump(), c.json) << c.what;
}

} // namespace
} // namespace marvola::script
