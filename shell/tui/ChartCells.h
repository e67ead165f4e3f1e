#pragma once
#include "ui/Chart.h"

#include <string>
#include <vector>

// A chart control drawn with nothing but characters: bars of eighth blocks
// read on any terminal, with or without colour.
namespace marvola::tui {

struct ChartCells {
    std::size_t first = 0;    // index of the oldest point shown
    std::vector<int> eighths; // height of each shown bar, oldest first
    // The inner area of the box, top row first, each exactly as many cells
    // wide as the inner area; empty when nothing is to be drawn.
    std::vector<std::string> rows;
    // Into the top border, from its third cell; empty when it does not fit.
    std::string caption;
    // Into the bottom border: the years at both ends, where they fit.
    std::string firstLabel;
    int firstLabelCol = 0; // inner column
    std::string lastLabel;
    int lastLabelCol = 0;
};

// For a box of cols x rows cells, border included.
ChartCells chartCells(std::string_view caption, const std::vector<ui::ChartPoint>& points, int cols,
                      int rows);

} // namespace marvola::tui
