// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ChartCells.h"

#include "ui/Utf8.h"

#include <gtest/gtest.h>

namespace marvola::tui {
namespace {

// Years counting down towards the turn of the era, oldest first.
std::vector<ui::ChartPoint> years(const std::vector<double>& values) {
    std::vector<ui::ChartPoint> points;
    int year = 250;
    for (double v : values)
        points.push_back({std::to_string(year--) + " v.Chr", v});
    return points;
}

std::vector<double> oneToFifty() {
    std::vector<double> v;
    for (int i = 1; i <= 50; ++i)
        v.push_back(i);
    return v;
}

struct Case {
    const char* name;
    int cols, rows;
    std::vector<double> values;
    std::size_t first;
    std::vector<int> eighths;
};

TEST(ChartCells, BarsSpanTheScaleAndKeepTheNewestYears) {
    // 20x5 leaves 18x3 cells inside, 24 eighths; 40x8 leaves 38x6, 48. The
    // scale takes three columns, each year four.
    const std::vector<Case> cases = {
        {"halves and quarters", 20, 5, {10, 5, 0, 2.5}, 0, {24, 12, 0, 6}},
        {"a negative lowers the foot", 20, 5, {-5, 10, 0}, 0, {0, 24, 8}},
        {"all zero", 20, 5, {0, 0, 0}, 0, {0, 0, 0}},
        {"a trifle keeps a sliver", 40, 8, {1000, 1}, 0, {48, 1}},
        {"same at a larger box", 40, 8, {10, 5, 0, 2.5}, 0, {48, 24, 0, 12}},
        {"five years, room for four", 20, 5, {20, 2, 3, 4, 8}, 1, {6, 9, 12, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartCells cells = chartCells("Gold", years(c.values), c.cols, c.rows);
        EXPECT_EQ(cells.first, c.first);
        EXPECT_EQ(cells.eighths, c.eighths);
        ASSERT_EQ(static_cast<int>(cells.rows.size()), c.rows - 2);
        for (const auto& row : cells.rows)
            EXPECT_EQ(static_cast<int>(ui::utf8Length(row)), c.cols - 2);
        ASSERT_EQ(cells.labels.size(), c.eighths.size());
    }

    // More years than places: the nine newest of 50, the largest of those
    // filling the box, each year under its own bar.
    const ChartCells many = chartCells("Gold", years(oneToFifty()), 40, 8);
    EXPECT_EQ(many.first, 41u);
    ASSERT_EQ(many.eighths.size(), 9u);
    EXPECT_EQ(many.eighths.front(), 40); // 42 of 50 is 40.32 eighths
    EXPECT_EQ(many.eighths.back(), 48);
    ASSERT_EQ(many.labels.size(), 9u);
    EXPECT_EQ(many.labels.front().text, "209");
    EXPECT_EQ(many.labels.front().col, 3);
    EXPECT_EQ(many.labels.back().text, "201");
    EXPECT_EQ(many.labels.back().col, 35);
    EXPECT_EQ(many.rows.front().substr(0, 3), "50 ");
    EXPECT_EQ(many.rows.back().substr(0, 3), " 0 ");
}

TEST(ChartCells, TheCellsShowTheScaleAndTheBarsInEighthBlocks) {
    const ChartCells cells = chartCells("Gold", years({10, 5, 0, 2.5}), 20, 5);
    ASSERT_EQ(cells.rows.size(), 3u);
    EXPECT_EQ(cells.rows[0], "10 ███            ");
    EXPECT_EQ(cells.rows[1], "   ███ ▄▄▄        ");
    EXPECT_EQ(cells.rows[2], " 0 ███ ███     ▆▆▆");
    EXPECT_EQ(cells.caption, " Gold ");
    ASSERT_EQ(cells.labels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(cells.labels[i].text, std::to_string(250 - i));
        EXPECT_EQ(cells.labels[i].col, 3 + 4 * static_cast<int>(i));
    }

    // Below nought the scale's foot is the lowest value.
    const ChartCells negative = chartCells("Ansehen", years({-12, 3}), 20, 5);
    EXPECT_EQ(negative.rows[0].substr(0, 4), "  3 ");
    EXPECT_EQ(negative.rows[2].substr(0, 4), "-12 ");

    const ChartCells zero = chartCells("Gold", years({0, 0}), 20, 5);
    EXPECT_EQ(zero.rows[1], std::string(18, ' '));
}

TEST(ChartCells, NoPointsDrawNothingButTheCaption) {
    const ChartCells cells = chartCells("Einwohner", {}, 40, 8);
    EXPECT_TRUE(cells.rows.empty());
    EXPECT_TRUE(cells.eighths.empty());
    EXPECT_TRUE(cells.labels.empty());
    EXPECT_EQ(cells.caption, " Einwohner ");
    // A caption wider than the border is cut short, never spilling past it.
    EXPECT_EQ(chartCells("Einwohnerzahl", {}, 8, 4).caption, " Einw");
}

} // namespace
} // namespace marvola::tui
