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

TEST(ChartCells, BarsScaleToTheLargestValueAndKeepTheNewestYears) {
    // 20x5 leaves 18x3 cells inside, 24 eighths; 40x8 leaves 38x6, 48.
    const std::vector<Case> cases = {
        {"halves and quarters", 20, 5, {10, 5, 0, 2.5}, 0, {24, 12, 0, 6}},
        {"a negative is no bar", 20, 5, {-5, 10}, 0, {0, 24}},
        {"all zero", 20, 5, {0, 0, 0}, 0, {0, 0, 0}},
        {"a trifle keeps a sliver", 40, 8, {1000, 1}, 0, {48, 1}},
        {"same at a larger box", 40, 8, {10, 5, 0, 2.5}, 0, {48, 24, 0, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartCells cells = chartCells("Gold", years(c.values), c.cols, c.rows);
        EXPECT_EQ(cells.first, c.first);
        EXPECT_EQ(cells.eighths, c.eighths);
        ASSERT_EQ(static_cast<int>(cells.rows.size()), c.rows - 2);
        for (const auto& row : cells.rows)
            EXPECT_EQ(static_cast<int>(ui::utf8Length(row)), c.cols - 2);
    }

    // More years than columns: the 38 newest of 50, the largest of those
    // filling the box.
    const ChartCells many = chartCells("Gold", years(oneToFifty()), 40, 8);
    EXPECT_EQ(many.first, 12u);
    ASSERT_EQ(many.eighths.size(), 38u);
    EXPECT_EQ(many.eighths.front(), 12); // 13 of 50 is 12.48 eighths
    EXPECT_EQ(many.eighths[12], 24);     // 25 of 50
    EXPECT_EQ(many.eighths.back(), 48);
    // Both end years fit below 38 columns, the newest ending below its bar.
    EXPECT_EQ(many.firstLabel, "238 v.Chr");
    EXPECT_EQ(many.firstLabelCol, 0);
    EXPECT_EQ(many.lastLabel, "201 v.Chr");
    EXPECT_EQ(many.lastLabelCol, 29);
}

TEST(ChartCells, TheCellsShowTheBarsInEighthBlocks) {
    const ChartCells cells = chartCells("Gold", years({10, 5, 0, 2.5}), 20, 5);
    const std::string blank14(14, ' ');
    ASSERT_EQ(cells.rows.size(), 3u);
    EXPECT_EQ(cells.rows[0], "█   " + blank14);
    EXPECT_EQ(cells.rows[1], "█▄  " + blank14);
    EXPECT_EQ(cells.rows[2], "██ ▆" + blank14);
    EXPECT_EQ(cells.caption, " Gold ");
    // 18 columns hold no two years of nine letters and a gap: the newest
    // alone, starting at the left edge since it cannot end below its bar.
    EXPECT_EQ(cells.firstLabel, "");
    EXPECT_EQ(cells.lastLabel, "247 v.Chr");
    EXPECT_EQ(cells.lastLabelCol, 0);

    const ChartCells zero = chartCells("Gold", years({0, 0}), 20, 5);
    for (const auto& row : zero.rows)
        EXPECT_EQ(row, std::string(18, ' '));
}

TEST(ChartCells, NoPointsDrawNothingButTheCaption) {
    const ChartCells cells = chartCells("Einwohner", {}, 40, 8);
    EXPECT_TRUE(cells.rows.empty());
    EXPECT_TRUE(cells.eighths.empty());
    EXPECT_EQ(cells.firstLabel, "");
    EXPECT_EQ(cells.lastLabel, "");
    EXPECT_EQ(cells.caption, " Einwohner ");
    // A caption wider than the border is cut short, never spilling past it.
    EXPECT_EQ(chartCells("Einwohnerzahl", {}, 8, 4).caption, " Einw");
}

} // namespace
} // namespace marvola::tui
