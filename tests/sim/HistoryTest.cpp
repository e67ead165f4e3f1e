// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/History.h"
#include "YearEndFakes.h"
#include "sim/YearTurn.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// The chronicle and the year end count the years alike: what yearAfter gives
// is where a year turn puts the calendar.
TEST(History, YearAfterIsWhereTheYearTurnGoes) {
    // A date is a number and an era flag. The number falls before Christ and rises after.
    struct Case {
        int16_t year;
        bool afterChrist;
        int16_t nextYear;
        bool nextAfterChrist;
    };
    // 0 v.Chr is followed by 1 n.Chr, so no year 0 n.Chr comes between.
    const Case cases[] = {
        {202, false, 201, false},
        {1, false, 0, false},
        {0, false, 1, true},
        {1, true, 2, true},
        {-2, true, 1, true},
        {-32768, true, -32767, true},
        // The ends of the 16 bits, reached only from a crafted file, hold.
        {32767, true, 32767, true},
        {-32768, false, -32768, false},
        {32767, false, 32766, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + (c.afterChrist ? " n.Chr" : " v.Chr"));
        EXPECT_EQ(yearAfter(c.year, c.afterChrist), std::pair(c.nextYear, c.nextAfterChrist));
        // A fresh rig for each row, since run() changes the state. No draws are queued, as only
        // the calendar is compared.
        testing::YearEndRig rig;
        rig.state.year = c.year;
        rig.state.afterChrist = c.afterChrist;
        YearTurn(rig.state, rig.random, rig.presenter).run();
        EXPECT_EQ(std::pair(rig.state.year, rig.state.afterChrist),
                  std::pair(c.nextYear, c.nextAfterChrist));
    }
}

// The last record is 0 v.Chr, so 1 n.Chr is the one date accepted. The recorded year itself, the
// year before it and the year after next are refused.
TEST(History, LeadsOnlyToTheYearAfterItsLastRecord) {
    History h;
    EXPECT_FALSE(h.leadsTo(202, false)) << "an empty history leads nowhere";
    GameState s;
    h.append(recordOfYearEnd(1, false, s, {}));
    h.append(recordOfYearEnd(0, false, s, {}));
    EXPECT_TRUE(h.leadsTo(1, true));
    EXPECT_FALSE(h.leadsTo(0, false));
    EXPECT_FALSE(h.leadsTo(1, false)) << "the era counts";
    EXPECT_FALSE(h.leadsTo(2, true));
}

TEST(History, FiguresAreTheRecordsFields) {
    GameState s;
    s.money = -5;
    s.land = 1;
    s.slaves = 2;
    s.ships = 3;
    s.soldiers = 4;
    s.riders = 6;
    s.popularity = 0.25;
    s.nobleStanding = -1.5;
    const HistoryRecord r = recordOfYearEnd(202, false, s, {});
    // Listed in the order of Figure's numbers. All values differ, so two swapped figures would
    // show. A figure added without an entry here would be expected as 0.
    const double expected[kFigureCount] = {-5, 1, 2, 3, 4, 6, 0.25, -1.5};
    for (int f = 0; f < kFigureCount; ++f)
        EXPECT_EQ(figureOf(r, Figure{f}), expected[f]) << f;
}

} // namespace
} // namespace marvola
