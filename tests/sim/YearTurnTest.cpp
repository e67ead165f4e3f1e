// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/YearTurn.h"
#include "YearEndFakes.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

using testing::YearEndRig;
using Calls = std::vector<std::string>;

// Runs whole year turns on queued draws and a recording presenter, and checks which reports
// appear, in what order, and what each step leaves for the next. A test sets the state and the
// draws, calls runTurn(), then reads the final state, the kept reports or the copies taken as each
// was shown. Tests that need several starting years build a separate YearEndRig for each.
constexpr uint16_t kQuietYear = 20; // the event that changes nothing

class YearTurnTest : public ::testing::Test, protected YearEndRig {
  protected:
    // Each queue holds one answer, enough for one turn. A test that wants another event replaces
    // forRange[30] before it calls runTurn().
    YearTurnTest() {
        draws.forRange[30] = {kQuietYear};
        draws.forRange[11] = {0}; // no slaves lost
    }
    void runTurn() { YearTurn(state, random, presenter).run(); }
};

TEST_F(YearTurnTest, QuietYearShowsEventHarvestAndChronicle) {
    state.pricesStale = false;
    runTurn();
    EXPECT_EQ(presenter.calls, (Calls{"hide", "event", "harvest", "chronicle", "show", "refresh"}));
    EXPECT_EQ(state.year, 201);
    EXPECT_EQ(state.enemyName, "Karthago.");
    EXPECT_EQ(presenter.chronicles.at(0).yearLabel, "201 v.Chr ");
    // Prices are marked stale only after the window is shown again, so the copy taken at that
    // moment still has the old flag.
    EXPECT_FALSE(presenter.stateAtShow.at("show").pricesStale);
    EXPECT_TRUE(state.pricesStale);
}

TEST_F(YearTurnTest, FullYearCallsThePresenterInOrder) {
    state.year = 173; // the wedding drawn in 175 with a delay of 3 falls in 172
    state.marriageDelay = 3;
    state.money = 10000000;
    state.soldiers = 500;
    state.privateerShips = 1;
    state.soldiersAtWar = 10;
    // Outcome 1 of the wedding, the dowry.
    draws.forRange[3] = {1};
    runTurn();
    EXPECT_EQ(presenter.calls, (Calls{"hide", "event", "harvest", "marriage", "campaign",
                                      "promotion", "chronicle", "show", "refresh"}));
    EXPECT_EQ(state.marriageDelay, 0);
    EXPECT_EQ(state.rankTitle, " Zenturio ");
    EXPECT_EQ(presenter.chronicles.at(0).yearLabel, "172 v.Chr ");
    EXPECT_EQ(state.soldiersAtWar + state.ridersAtWar + state.privateerShips, 0);
}

TEST_F(YearTurnTest, CalendarPassesThroughTheYearZero) {
    struct Case {
        int16_t year;
        bool afterChrist;
        const char* label;
    };
    const Case cases[] = {{202, false, "201 v.Chr "},
                          {1, false, "0 v.Chr "},
                          {0, false, "1 n.Chr "},
                          {1, true, "2 n.Chr "}};
    for (const auto& c : cases) {
        YearEndRig rig;
        rig.state.year = c.year;
        rig.state.afterChrist = c.afterChrist;
        YearTurn(rig.state, rig.random, rig.presenter).run();
        EXPECT_EQ(rig.state.yearLabel(), c.label);
        EXPECT_EQ(rig.presenter.chronicles.at(0).yearLabel, c.label);
        // The enemy's name is still there in 201 and gone in the three later years.
        EXPECT_EQ(rig.state.enemyName.has_value(), c.year == 202) << c.label;
    }
}

// The harvest is worked out before the event: 17100 belongs to 100 land, though the flood then
// leaves 75.
TEST_F(YearTurnTest, HarvestGrowsOnTheLandOfBeforeTheFlood) {
    state.land = 100;
    state.slaves = 100;
    state.money = 1000000;
    draws.forRange[30] = {7};
    runTurn();
    EXPECT_EQ(presenter.harvests.at(0).harvest, 17100);
    EXPECT_EQ(state.goods[Getreide], 17100);
    EXPECT_EQ(state.land, 75);
}

TEST_F(YearTurnTest, NegativeHarvestEmptiesTheGranary) {
    state.land = 100;
    state.slaves = 200;
    state.goods[Getreide] = 100;
    runTurn();
    EXPECT_EQ(presenter.harvests.at(0).harvest, -225);
    // The loss is booked in full against the stock: 100 - 225 = -125.
    EXPECT_EQ(state.goods[Getreide], -125);
}

TEST_F(YearTurnTest, ShipTakenByTheEventBringsNothingBack) {
    state.money = 1000000;
    state.tradeShips[Karthago] = 1;
    state.tradeShips[Antiochia] = 1;
    // Event 4 takes one ship, and Karthago comes before Antiochia in the order of loss. Only the
    // Antiochia ship is left to unload.
    draws.forRange[30] = {4};
    runTurn();
    const HarvestReport& cargo = presenter.harvests.at(0);
    EXPECT_EQ(cargo.cargo[Antiochia], 6000);
    EXPECT_EQ(cargo.cargo[Karthago], 0);
    EXPECT_EQ(state.goods[Elfenbein], 0);
    EXPECT_EQ(state.tradeShipsTotal(), 0);
    EXPECT_EQ(state.ships, 1);
    EXPECT_EQ(state.slaves, 200);
    EXPECT_EQ(state.soldiers, 50);
    // Tax of a tenth, then upkeep on the crew that came home.
    EXPECT_EQ(state.money, 900000 - 50 * 150 - 200 * 64);
}

// Upkeep is charged after the campaign: 100 riders lose 6, the 94 left join the 2 at home, and 96
// are paid for at 300 each.
TEST_F(YearTurnTest, UpkeepCountsEveryoneBackFromWar) {
    state.money = 1000000;
    state.riders = 2;
    state.ridersAtWar = 100;
    // riders: 6 % fall; every random term draws 0
    draws.forRange[40] = {6, 6};
    draws.forRange[50] = {0};
    draws.forRange[94] = {0, 0, 0};
    runTurn();
    EXPECT_EQ(presenter.campaigns.at(0).riderLoss, 6);
    EXPECT_EQ(state.riders, 96);
    EXPECT_EQ(state.money, 900000 - 96 * 300);
}

// Soldiers and ships at home do not make a campaign; only those sent out do.
TEST_F(YearTurnTest, NoCampaignReportWithoutWarOrPrivateers) {
    state.soldiers = 100;
    state.ships = 3;
    runTurn();
    EXPECT_TRUE(presenter.campaigns.empty());
    EXPECT_EQ(state.soldiers, 100);
}

TEST(YearTurnWedding, FallsOneToFiveYearsAfterTheDrawYear) {
    for (int16_t drawYear : {175, 125}) {
        for (uint16_t draw = 0; draw < 5; ++draw) {
            YearEndRig rig;
            // One year early, so that the first turn arrives in the draw year.
            rig.state.year = static_cast<int16_t>(drawYear + 1);
            rig.draws.forRange[5] = {draw};
            std::vector<int16_t> weddingYears;
            // Eight turns go past the latest wedding, so a second one or a second draw would be
            // noticed.
            for (int turn = 0; turn < 8; ++turn) {
                const std::size_t before = rig.presenter.marriages.size();
                YearTurn(rig.state, rig.random, rig.presenter).run();
                if (rig.presenter.marriages.size() > before)
                    weddingYears.push_back(rig.state.year);
            }
            // The delay is the draw plus one: from 175, a draw of 0 gives 174 and a draw of 4
            // gives 170.
            EXPECT_EQ(weddingYears, std::vector<int16_t>{static_cast<int16_t>(drawYear - 1 - draw)})
                << "drawn in " << drawYear << ": " << draw;
            EXPECT_EQ(rig.state.marriageDelay, 0);
            EXPECT_EQ(std::count(rig.draws.ranges.begin(), rig.draws.ranges.end(), 5), 1);
            EXPECT_EQ(std::count(rig.draws.ranges.begin(), rig.draws.ranges.end(), 3), 1);
        }
    }
}

TEST_F(YearTurnTest, WeddingStandingCountsForThePromotionOfTheSameYear) {
    state.year = 172;
    state.marriageDelay = 4; // wedding in 171
    state.rankIndex = 3;
    state.rankTitle = " Legat ";
    state.money = 200000000;
    state.soldiers = 2001;
    state.riders = 151;
    state.nobleStanding = 6.0;
    draws.forRange[3] = {0};
    runTurn();
    EXPECT_EQ(presenter.marriages.at(0).text,
              "Ihre Frau ist die Tochter eines reichen Patriziers. Ihr Ansehen steigt um 5%.");
    ASSERT_EQ(presenter.promotions.size(), 1u);
    EXPECT_EQ(presenter.promotions[0].title, " Patrizier ");
}

} // namespace
} // namespace marvola
