// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ChartCells.h"

#include "ui/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace marvola::tui {

namespace {

// Index n holds a block n eighths high; 0 is a blank.
constexpr const char* kBlocks[] = {" ", "▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};

int length(std::string_view s) {
    return static_cast<int>(ui::utf8Length(s));
}

// A year under its bar: its number, the era being the same for every year
// but the rare one at the turn of it.
std::string shortYear(std::string_view label) {
    return std::string(label.substr(0, label.find(' ')));
}

std::string scaleText(double value) {
    return fmt::format("{}", static_cast<long long>(std::llround(value)));
}

std::string padLeft(const std::string& s, int width) {
    return std::string(static_cast<std::size_t>(std::max(0, width - length(s))), ' ') + s;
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

    // Each bar is as wide as the longest year among the points, with a blank
    // before the next, so that every year fits under its own bar.
    int yearWidth = 1;
    for (const auto& p : points)
        yearWidth = std::max(yearWidth, length(shortYear(p.label)));
    double low = 0.0;
    double high = 0.0;
    for (const auto& p : points) {
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    // The scale's width for all the points is room enough for those shown.
    std::string top = scaleText(high);
    std::string bottom = scaleText(low);
    int scale = std::max(length(top), length(bottom)) + 1;
    if (scale + yearWidth > width)
        scale = 0; // no room for a scale: the bars alone
    const int slot = yearWidth + 1;
    const int room = width - scale;
    const auto fit = static_cast<std::size_t>(std::max(1, (room + 1) / slot));
    // When the years outnumber the places, the newest are the ones a player
    // wants to compare with the year at hand.
    const std::size_t shown = std::min(points.size(), fit);
    out.first = points.size() - shown;
    low = high = 0.0;
    for (std::size_t i = out.first; i < points.size(); ++i) {
        low = std::min(low, points[i].value);
        high = std::max(high, points[i].value);
    }
    top = scaleText(high);
    bottom = scaleText(low);

    const int full = height * 8;
    for (std::size_t i = out.first; i < points.size(); ++i) {
        const double v = points[i].value;
        int h = 0;
        if (high > low && v > low)
            // A year above the foot keeps a sliver, so it is not taken for
            // one at the foot.
            h = std::clamp(static_cast<int>(std::lround((v - low) / (high - low) * full)), 1, full);
        out.eighths.push_back(h);
    }

    const int barWidth = std::min(yearWidth, room);
    for (int r = 0; r < height; ++r) {
        const int level = height - 1 - r; // counted from the bottom
        std::string line;
        if (scale > 0)
            line = r == 0            ? padLeft(top, scale - 1) + " "
                   : r == height - 1 ? padLeft(bottom, scale - 1) + " "
                                     : std::string(static_cast<std::size_t>(scale), ' ');
        int used = scale;
        for (std::size_t b = 0; b < shown; ++b) {
            if (b > 0) {
                line += ' ';
                ++used;
            }
            const char* cell = kBlocks[std::clamp(out.eighths[b] - level * 8, 0, 8)];
            for (int k = 0; k < barWidth; ++k)
                line += cell;
            used += barWidth;
        }
        line += std::string(static_cast<std::size_t>(std::max(0, width - used)), ' ');
        out.rows.push_back(std::move(line));
    }

    for (std::size_t b = 0; b < shown; ++b) {
        std::string year = ui::utf8Prefix(shortYear(points[out.first + b].label),
                                          static_cast<std::size_t>(barWidth));
        const int col = scale + static_cast<int>(b) * slot + (barWidth - length(year));
        out.labels.push_back({std::move(year), col});
    }
    return out;
}

} // namespace marvola::tui
