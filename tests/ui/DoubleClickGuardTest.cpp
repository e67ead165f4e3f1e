// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DoubleClickGuard.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace marvola::ui {
namespace {

// One step of a pointer's life: a press at a time and place, a release, or the
// top window changing.
struct Step {
    // Only a Press hands its time and place to the guard; the ms of a Release is not passed on.
    enum Kind { Press, Release, Changed } kind;
    int64_t ms = 0;
    int x = 0;
    int y = 0;
};

struct GuardCase {
    std::string_view name;
    std::vector<Step> steps;
    std::vector<bool> delivered; // one answer for every press and release, in order
};

// A release normally shares the fate of its press: swallowed after a swallowed press, or when no
// press was seen. It is also swallowed when the window changed in between, so the new window gets
// no release without a press.
TEST(DoubleClickGuard, SwallowsOnlyTheSecondPressThatLandsInANewWindow) {
    using S = Step;
    // Both limits are inclusive: with a window change in between, a second press after 400 ms is
    // swallowed and one after 401 is delivered. Distance counts per axis, so a move from 10,10 to
    // 15,5 is still the same place, while 16,10 is not. A clock that goes back, from 1000 to 900,
    // does not count as within the interval.
    const std::vector<GuardCase> cases{
        {"DoubleClickOpeningAWindow",
         {{S::Press, 0}, {S::Release, 50}, {S::Changed}, {S::Press, 150}, {S::Release, 200}},
         {true, true, false, false}},
        {"DoubleClickWithoutANewWindow",
         {{S::Press, 0}, {S::Release, 50}, {S::Press, 150}, {S::Release, 200}},
         {true, true, true, true}},
        {"PressAfterTheInterval",
         {{S::Press, 0}, {S::Release, 50}, {S::Changed}, {S::Press, 401}, {S::Release, 450}},
         {true, true, true, true}},
        {"PressAtTheEndOfTheInterval",
         {{S::Press, 0}, {S::Changed}, {S::Press, 400}},
         {true, false}},
        {"PressElsewhereSoonAfter",
         {{S::Press, 0, 10, 10}, {S::Changed}, {S::Press, 100, 16, 10}},
         {true, true}},
        {"PressWithinTheDistance",
         {{S::Press, 0, 10, 10}, {S::Changed}, {S::Press, 100, 15, 5}},
         {true, false}},
        {"ThirdPressReachesTheNewWindow",
         {{S::Press, 0}, {S::Changed}, {S::Press, 100}, {S::Press, 200}},
         {true, false, true}},
        {"ReleaseOfAPressNeverSeen", {{S::Release, 0}}, {false}},
        {"ReleaseOfAPressThatOpenedTheWindow",
         {{S::Press, 0}, {S::Changed}, {S::Release, 50}},
         {true, false}},
        {"ClockGoingBack", {{S::Press, 1000}, {S::Changed}, {S::Press, 900}}, {true, true}},
    };
    for (const auto& c : cases) {
        // A new guard for each case, so that no press is remembered from the case before.
        DoubleClickGuard guard(400, 5);
        std::vector<bool> got;
        for (const auto& s : c.steps) {
            // A window change gives no answer, so it adds nothing to got.
            if (s.kind == Step::Changed)
                guard.windowChanged();
            else if (s.kind == Step::Press)
                got.push_back(guard.press({s.ms, s.x, s.y}));
            else
                got.push_back(guard.release());
        }
        EXPECT_EQ(got, c.delivered) << c.name;
    }
}

} // namespace
} // namespace marvola::ui
