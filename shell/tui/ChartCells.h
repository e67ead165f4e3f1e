// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Chart.h"

#include <string>
#include <vector>

// A chart control drawn with nothing but characters: bars of eighth blocks
// read on any terminal, with or without colour.
namespace marvola::tui {

struct ChartLabel {
    std::string text;
    int col = 0; // inner column of its first cell
};

struct ChartCells {
    std::size_t first = 0;    // index of the oldest point shown
    std::vector<int> eighths; // height of each shown bar, oldest first
    // The inner area of the box, top row first, each exactly as many cells
    // wide as the inner area: the scale at the left, then the bars; empty
    // when nothing is to be drawn.
    std::vector<std::string> rows;
    // Into the top border, from its third cell; empty when it does not fit.
    std::string caption;
    // Into the bottom border: each shown year under its own bar.
    std::vector<ChartLabel> labels;
};

// For a box of cols x rows cells, border included. The bars stand on the
// scale's lowest value, nought or the lowest point below it, and the highest
// reaches the top; both ends of the scale are written beside it.
ChartCells chartCells(std::string_view caption, const std::vector<ui::ChartPoint>& points, int cols,
                      int rows);

} // namespace marvola::tui
