// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Marriage.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

// Calls arrangeMarriage with each outcome number and checks the text it returns along with the
// money and standing it has already changed in the state.
TEST(Marriage, OutcomesAreBookedAtOnce) {
    struct Case {
        int outcome;
        int32_t money;
        double standing;
        const char* text;
    };
    const Case cases[] = {
        {0, 1000, 5.5,
         "Ihre Frau ist die Tochter eines reichen Patriziers. Ihr Ansehen steigt um 5%."},
        {1, 3001000, 0.5,
         "Ihre Frau ist die Tochter eines reichen Patriziers. Sie bekommen 3000000 Sesterzen "
         "Mitgift."},
        {2, -4999000, 0.5,
         "Ihre Frau stammt aus armen Verhältnissen. Um Sie zu heiraten zahlen Sie 5 Mio "
         "Sesterzen and die Familie Ihrer Frau."},
        {3, 1000, 0.5, ""},
    };
    // Each row starts from 1000 money and 0.5 standing. Outcome 0 adds 5.0 to the standing,
    // outcome 2 may push money into debt, and outcome 3 changes nothing and has no text.
    for (const auto& c : cases) {
        GameState s;
        s.money = 1000;
        s.nobleStanding = 0.5;
        const MarriageReport report = arrangeMarriage(s, c.outcome);
        EXPECT_EQ(report.text, c.text);
        EXPECT_EQ(s.money, c.money) << "outcome " << c.outcome;
        EXPECT_DOUBLE_EQ(s.nobleStanding, c.standing) << "outcome " << c.outcome;
    }
}

// Adding 3000000 here would pass the 32-bit limit, so the sum stops at INT32_MAX.
TEST(Marriage, DowryDoesNotOverflowARichEstate) {
    GameState s;
    s.money = INT32_MAX - 10;
    arrangeMarriage(s, 1);
    EXPECT_EQ(s.money, INT32_MAX);
}

} // namespace
} // namespace marvola
