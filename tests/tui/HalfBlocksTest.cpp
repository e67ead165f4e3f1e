// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/HalfBlocks.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace marvola::tui {
namespace {

using Cells = std::vector<std::pair<int, int>>; // upper, lower

std::vector<HalfBlock> drawRow(const Cells& cells, PairCache& pairs) {
    std::vector<int> upper, lower;
    for (const auto& [u, l] : cells) {
        upper.push_back(u);
        lower.push_back(l);
    }
    return halfBlockRow(upper, lower, pairs);
}

// What the terminal shows in a cell, upper and lower, with the colours its
// pair really has.
std::pair<int, int> shown(const HalfBlock& cell, const PairCache& pairs) {
    const auto [fg, bg] = pairs.colours(cell.pair.number);
    switch (cell.glyph) {
    case Glyph::Upper:
        return {fg, bg};
    case Glyph::Lower:
        return {bg, fg};
    case Glyph::Blank:
        break;
    }
    return {bg, bg};
}

int pairChanges(const std::vector<HalfBlock>& row) {
    int changes = 0;
    for (std::size_t i = 0; i < row.size(); ++i)
        if (i == 0 || row[i].pair.number != row[i - 1].pair.number)
            ++changes;
    return changes;
}

TEST(HalfBlockRow, ShowsEveryCellAndKeepsThePairWhereItCan) {
    struct Case {
        const char* what;
        Cells cells;
        int changes;
    };
    const Case cases[] = {
        {"colours swapped: the lower half block", {{1, 2}, {2, 1}, {1, 2}}, 1},
        {"a blank of the lower colour", {{1, 2}, {2, 2}, {2, 2}, {1, 2}}, 1},
        {"a blank of the upper colour", {{1, 2}, {1, 1}, {2, 1}}, 1},
        {"a blank before the lower colour", {{1, 1}, {1, 1}, {2, 1}}, 1},
        {"a blank before the upper colour", {{1, 1}, {1, 2}}, 1},
        {"nothing in common", {{3, 4}, {5, 6}, {3, 4}}, 3},
        {"blanks only, as without half blocks", {{1, 1}, {2, 2}, {2, 2}, {1, 1}}, 3},
        {"one cell", {{7, 7}}, 1},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PairCache pairs(20, 100);
        const std::vector<HalfBlock> row = drawRow(c.cells, pairs);
        ASSERT_EQ(row.size(), c.cells.size());
        std::set<int> defined;
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_EQ(shown(row[i], pairs), c.cells[i]) << "cell " << i;
            // Each pair is defined once, with the colours it is asked for.
            if (row[i].pair.fresh) {
                EXPECT_TRUE(defined.insert(row[i].pair.number).second);
                EXPECT_EQ(pairs.colours(row[i].pair.number), std::make_pair(row[i].fg, row[i].bg));
            } else {
                EXPECT_EQ(defined.count(row[i].pair.number), 1u) << "cell " << i;
            }
        }
        EXPECT_EQ(pairChanges(row), c.changes);
    }
}

TEST(HalfBlockRow, AFullCacheIsAskedOnlyWhatItWouldBeAskedAnyway) {
    // With no room left, a turned half block or a blank in a neighbour's pair
    // is not asked for, lest the cache substitute it; the cells are asked as
    // upper over lower, and a blank in its own colour.
    PairCache pairs(20, 1);
    pairs.get(5, 6);
    const std::vector<HalfBlock> row = drawRow({{1, 2}, {1, 1}, {3, 3}, {4, 3}}, pairs);
    EXPECT_EQ(row[0].glyph, Glyph::Upper);
    EXPECT_EQ(std::make_pair(row[0].fg, row[0].bg), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(row[1].fg, row[1].bg), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(row[2].fg, row[2].bg), std::make_pair(3, 3));
    EXPECT_EQ(std::make_pair(row[3].fg, row[3].bg), std::make_pair(4, 3));
    EXPECT_EQ(pairs.defined(), 1);
    // A pair the cache holds exactly is still kept across cells.
    const std::vector<HalfBlock> kept = drawRow({{5, 6}, {6, 5}, {6, 6}}, pairs);
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].pair.number, 20) << "cell " << i;
    EXPECT_EQ(shown(kept[1], pairs), std::make_pair(6, 5));
}

} // namespace
} // namespace marvola::tui
