#include "shell/tui/ChartCells.h"

#include "ui/Utf8.h"

#include <algorithm>
#include <cmath>

namespace marvola::tui {

namespace {

// Index n holds a block n eighths high; 0 is a blank.
constexpr const char* kBlocks[] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

int length(std::string_view s) {
    return static_cast<int>(ui::utf8Length(s));
}

} // namespace

ChartCells chartCells(std::string_view caption, const std::vector<ui::ChartPoint>& points, int cols,
                      int rows) {
    ChartCells out;
    const int width = cols - 2;
    const int height = rows - 2;
    if (width < 1 || height < 1)
        return out;
    if (!caption.empty() && width >= 3) {
        const std::string padded = " " + std::string(caption) + " ";
        out.caption = ui::utf8Prefix(padded, static_cast<std::size_t>(width - 1));
    }
    if (points.empty())
        return out;

    // When the years outnumber the columns, the newest are the ones a player
    // wants to compare with the year at hand.
    const std::size_t shown = std::min(points.size(), static_cast<std::size_t>(width));
    out.first = points.size() - shown;
    double largest = 0.0;
    for (std::size_t i = out.first; i < points.size(); ++i)
        largest = std::max(largest, points[i].value);
    const int full = height * 8;
    for (std::size_t i = out.first; i < points.size(); ++i) {
        const double v = points[i].value;
        int h = 0;
        if (largest > 0.0 && v > 0.0)
            // A year with anything at all keeps a sliver, so it is not taken
            // for an empty one.
            h = std::clamp(static_cast<int>(std::lround(v / largest * full)), 1, full);
        out.eighths.push_back(h);
    }

    for (int r = 0; r < height; ++r) {
        const int level = height - 1 - r; // counted from the bottom
        std::string line;
        for (int col = 0; col < width; ++col) {
            const int h = col < static_cast<int>(shown) ? out.eighths[col] : 0;
            line += kBlocks[std::clamp(h - level * 8, 0, 8)];
        }
        out.rows.push_back(std::move(line));
    }

    const std::string& firstYear = points[out.first].label;
    const std::string& lastYear = points.back().label;
    const int lastBar = static_cast<int>(shown) - 1;
    if (shown == 1) {
        if (length(lastYear) <= width)
            out.lastLabel = lastYear;
        return out;
    }
    // The newest year ends below its bar where it can, so that it names it.
    const int firstLen = length(firstYear);
    const int lastLen = length(lastYear);
    const int lastCol = std::max(firstLen + 1, lastBar - lastLen + 1);
    if (lastCol + lastLen <= width) {
        out.firstLabel = firstYear;
        out.lastLabel = lastYear;
        out.lastLabelCol = lastCol;
    } else if (lastLen <= width) {
        out.lastLabel = lastYear;
        out.lastLabelCol = std::max(0, lastBar - lastLen + 1);
    }
    return out;
}

} // namespace marvola::tui
