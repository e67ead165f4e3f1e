// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Career.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Valid ranks run from 0 to 16, and an index just outside either end gives an empty title instead
// of reading past the table. Each title carries exactly one blank in front and ends in one.
TEST(Career, TitlesByIndex) {
    EXPECT_EQ(titleForRank(0), " Römer ");
    EXPECT_EQ(titleForRank(2), " Diplomat ");
    EXPECT_EQ(titleForRank(16), " Imperator ");
    EXPECT_EQ(titleForRank(-1), "");
    EXPECT_EQ(titleForRank(17), "");
    for (std::string_view title : rankTitles) {
        // The size is asserted first because front(), back() and title[1] need characters to read.
        ASSERT_GE(title.size(), 3u);
        EXPECT_EQ(title.front(), ' ');
        EXPECT_EQ(title.back(), ' ');
        EXPECT_NE(title[1], ' ');
    }
}

// An estate that exceeds every bound of `rule` by the least amount.
GameState justAbove(const PromotionRule& rule, int16_t rank) {
    GameState s;
    s.playerName = "Gaius";
    s.rankIndex = rank;
    s.rankTitle = titleForRank(rank);
    // Money is the one bound that each rule has; the others are optional.
    s.money = rule.money + 1;
    // A bound the rule does not set becomes -1 + 1 = 0, so the estate has nothing of that kind. A
    // promotion that needed it all the same would then fail the test.
    s.soldiers = rule.soldiers.value_or(-1) + 1;
    s.riders = rule.riders.value_or(-1) + 1;
    s.land = rule.land.value_or(-1) + 1;
    s.ships = rule.ships.value_or(-1) + 1;
    // Without a bound this gives -0.999, so even a negative popularity must not stand in the way.
    s.popularity = rule.popularity.value_or(-1.0) + 0.001;
    s.nobleStanding = rule.nobleStanding.value_or(-1.0) + 0.001;
    return s;
}

TEST(Career, EveryBoundMustBeExceededNotMerelyReached) {
    // The last rank is left out because nothing follows it. The rule at index rank is the one for
    // leaving that rank, so its promotion leads to rank + 1.
    for (int16_t rank = 0; rank < kRankCount - 1; ++rank) {
        const PromotionRule& rule = promotionRules[rank];
        SCOPED_TRACE(::testing::Message() << "rank " << rank);

        GameState s = justAbove(rule, rank);
        auto report = checkPromotion(s);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(s.rankIndex, rank + 1);
        EXPECT_EQ(s.rankTitle, rankTitles[rank + 1]);
        EXPECT_EQ(report->title, rankTitles[rank + 1]);
        EXPECT_EQ(report->newRank, rank + 1);

        // Takes an estate that would pass, sets a single value back to exactly its bound and
        // expects no promotion. It builds a new state each time because checkPromotion has already
        // raised s.
        auto expectNone = [&](const char* what, auto change) {
            GameState t = justAbove(rule, rank);
            change(t);
            EXPECT_FALSE(checkPromotion(t).has_value()) << what << " at its bound";
            EXPECT_EQ(t.rankIndex, rank);
        };
        expectNone("money", [&](GameState& t) { t.money = rule.money; });
        // An unset bound has no value to reach, and dereferencing the empty optional would be
        // undefined.
        if (rule.soldiers)
            expectNone("soldiers", [&](GameState& t) { t.soldiers = *rule.soldiers; });
        if (rule.riders)
            expectNone("riders", [&](GameState& t) { t.riders = *rule.riders; });
        if (rule.land)
            expectNone("land", [&](GameState& t) { t.land = *rule.land; });
        if (rule.ships)
            expectNone("ships", [&](GameState& t) { t.ships = *rule.ships; });
        if (rule.popularity)
            expectNone("popularity", [&](GameState& t) { t.popularity = *rule.popularity; });
        if (rule.nobleStanding)
            expectNone("standing", [&](GameState& t) { t.nobleStanding = *rule.nobleStanding; });
    }
}

TEST(Career, DiplomatNeedsMoreThanAMillion) {
    GameState s;
    s.rankIndex = 1;
    s.money = 1000000;
    s.soldiers = 5000;
    // A refused check leaves the rank alone, so the same state can be tried again with one more in
    // money.
    EXPECT_FALSE(checkPromotion(s).has_value());
    s.money = 1000001;
    EXPECT_TRUE(checkPromotion(s).has_value());
    EXPECT_EQ(s.rankTitle, " Diplomat ");
}

// Wealth far beyond what the tests need, at the default rank of 0. Callers then change the one
// thing they are about.
GameState hugeEstate() {
    GameState s;
    s.money = INT32_MAX;
    s.soldiers = s.riders = s.land = s.ships = INT32_MAX;
    s.popularity = s.nobleStanding = 1e9;
    return s;
}

TEST(Career, NoMoneyNoPromotionAndOneStepPerYear) {
    GameState s = hugeEstate();
    // Everything else is at its maximum, so lack of money alone must stop the promotion.
    s.money = 0;
    EXPECT_FALSE(checkPromotion(s).has_value());

    s = hugeEstate();
    checkPromotion(s);
    // The estate is huge, yet one call moves the rank from 0 to 1 and no further. A loop inside
    // checkPromotion would break this.
    EXPECT_EQ(s.rankIndex, 1);
    EXPECT_EQ(s.rankTitle, " Zenturio ");
    EXPECT_EQ(s.money, INT32_MAX); // nothing is spent
}

TEST(Career, ImperatorAndBrokenIndicesNeverChange) {
    // 16 is the last rank, while 17 and -1 lie outside the table. They must be turned away before
    // the index is used to look up a rule.
    for (int16_t rank : {16, 17, -1}) {
        GameState s = hugeEstate();
        s.rankIndex = rank;
        // No rank has this title, so any rewriting of it from the table would be noticed.
        s.rankTitle = "x";
        EXPECT_FALSE(checkPromotion(s).has_value());
        EXPECT_EQ(s.rankIndex, rank);
        EXPECT_EQ(s.rankTitle, "x");
    }
}

TEST(Career, SentenceKeepsTheWholeName) {
    GameState s;
    s.playerName = "Maximilianu"; // 11 characters
    s.money = 1;
    s.soldiers = 401;
    auto report = checkPromotion(s);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->sentence, "Maximilianu darf sich, Dank seiner hervorragenden");
    // 11 characters of name and 38 of fixed text, all ASCII, so bytes and characters agree.
    EXPECT_EQ(report->sentence.size(), 49u);
}

TEST(Career, OfficeDescriptions) {
    // Runs one index past both ends, where both texts must be empty, just as for the ranks without
    // a description.
    for (int rank = -1; rank <= kRankCount; ++rank) {
        const RankInfoTexts info = rankInfoTexts(rank);
        const bool described = rank == 1 || rank == 3 || rank == 4 || rank == 5 || rank == 8 ||
                               rank == 10 || rank == 12 || rank == 13 || rank == 15;
        // These three are also in the list above, so a second part never comes without a first.
        const bool twoParts = rank == 1 || rank == 4 || rank == 5;
        EXPECT_EQ(!info.first.empty(), described) << rank;
        EXPECT_EQ(!info.second.empty(), twoParts) << rank;
    }
    EXPECT_EQ(rankInfoTexts(12).first, "Oberste Finanzbeamte Roms.");
    EXPECT_EQ(rankInfoTexts(1).second, "deren Disziplin und Ausbildung.");
    EXPECT_TRUE(rankInfoTexts(15).first.ends_with("den Oberbefhel über das Heer."));
}

} // namespace
} // namespace marvola
