// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace marvola::tui {

PictureCells fitPicture(int windowWidth, int windowHeight, int maxCols, int maxRows) {
    if (windowWidth <= 0 || windowHeight <= 0 || maxCols <= 0 || maxRows <= 0)
        return {};
    const double scale =
        std::min({1.0, static_cast<double>(maxCols) / windowWidth, 2.0 * maxRows / windowHeight});
    PictureCells cells;
    cells.cols = std::clamp(static_cast<int>(std::lround(windowWidth * scale)), 1, maxCols);
    cells.rows = std::clamp(static_cast<int>(std::lround(windowHeight * scale / 2.0)), 1, maxRows);
    return cells;
}

namespace {

// Along one axis of n source and m target pixels, lengths are measured in
// m-ths of a source pixel: target i covers [i * n, (i + 1) * n), so the weights
// are whole numbers and every target's add up to exactly n: the mean comes out
// rounded once, at the end.
//
// Along a row, a target pixel's weighted sum comes from running sums of the
// source pixels: m times those from first to end, less the parts of its end
// pixels that lie outside it, head before and tail after. Reading the row
// straight through costs far less than a short loop of varying length per
// target pixel.
struct Cut {
    std::size_t first = 0;
    std::size_t end = 0; // past the last pixel
    uint64_t head = 0;
    uint64_t tail = 0;
};

std::vector<Cut> cuts(int source, int target) {
    std::vector<Cut> out(static_cast<std::size_t>(target));
    const auto n = static_cast<uint64_t>(source);
    const auto m = static_cast<uint64_t>(target);
    for (uint64_t i = 0; i < m; ++i) {
        const uint64_t lo = i * n;
        const uint64_t hi = lo + n;
        const uint64_t first = lo / m;
        const uint64_t end = (hi - 1) / m + 1;
        out[static_cast<std::size_t>(i)] = {static_cast<std::size_t>(first),
                                            static_cast<std::size_t>(end), lo - first * m,
                                            end * m - hi};
    }
    return out;
}

// Along a column, how much of each source pixel falls into each target pixel.
// Only the first and the last pixel can be covered in part; those between
// weigh m each.
struct Span {
    std::size_t first = 0;
    std::size_t count = 0;
    uint64_t firstWeight = 0;
    uint64_t lastWeight = 0; // when count > 1

    uint64_t weight(std::size_t i, uint64_t m) const {
        return i == 0 ? firstWeight : i + 1 == count ? lastWeight : m;
    }
};

std::vector<Span> spans(int source, int target) {
    const auto m = static_cast<uint64_t>(target);
    std::vector<Span> out;
    out.reserve(static_cast<std::size_t>(target));
    for (const Cut& c : cuts(source, target)) {
        const std::size_t count = c.end - c.first;
        // A target within one source pixel takes its share of that pixel only.
        out.push_back({c.first, count, count > 1 ? m - c.head : m - c.head - c.tail, m - c.tail});
    }
    return out;
}

// The three channels are summed in one word, 21 bits each. Sums go astray in
// between, but being whole-number combinations of the words they end as the
// true sums, as long as those fit: a target pixel's row sum is at most
// windowWidth * 255. Wider windows sum one channel at a time.
constexpr unsigned kFieldBits = 21;
constexpr uint64_t kFieldMask = (uint64_t{1} << kFieldBits) - 1;

// The colours a pixel can have: the picture's colour table (black for an
// entry it lacks, as Picture::pixel has it), then the background.
constexpr std::size_t kBackgroundEntry = 256;
using ColourTable = std::array<uint64_t, kBackgroundEntry + 1>;

} // namespace

// The box filter is separable and in whole numbers: each source row is reduced
// to the target width once, then the reduced rows are weighed into target rows.
ShrunkPicture shrinkWindow(const ui::Picture* picture, int windowWidth, int windowHeight, int width,
                           int height, uint32_t background) {
    ShrunkPicture out;
    if (width <= 0 || height <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return out;
    background &= 0xFFFFFFu;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                      background);

    // In one word, or one table per channel.
    const bool packed = static_cast<uint64_t>(windowWidth) * 255 <= kFieldMask;
    std::vector<ColourTable> tables(packed ? 1 : 3, ColourTable{});
    auto fill = [&](std::size_t entry, uint32_t rgb) {
        const uint64_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (packed) {
            tables[0][entry] = r << (2 * kFieldBits) | g << kFieldBits | b;
            return;
        }
        tables[0][entry] = r;
        tables[1][entry] = g;
        tables[2][entry] = b;
    };
    const std::size_t colours = picture != nullptr ? picture->palette.size() : 0;
    for (std::size_t i = 0; i < std::min(colours, kBackgroundEntry); ++i)
        fill(i, picture->palette[i]);
    fill(kBackgroundEntry, background);

    // Which rows have indices, and how far into each the picture reaches;
    // indices short of the picture's size leave the rest to the background.
    const std::size_t pw =
        picture != nullptr ? static_cast<std::size_t>(std::max(0, picture->width)) : 0;
    const std::size_t ph =
        picture != nullptr ? static_cast<std::size_t>(std::max(0, picture->height)) : 0;
    const std::size_t have = picture != nullptr ? picture->indices.size() : 0;
    const std::size_t ww = static_cast<std::size_t>(windowWidth);
    const auto w = static_cast<std::size_t>(width);
    const auto xs = cuts(windowWidth, width);
    const auto ys = spans(windowHeight, height);
    // One source row reduced to the target width: per target column and
    // channel, at most windowWidth * 255.
    const auto full = static_cast<uint64_t>(width);
    std::vector<uint64_t> rowSums(3 * w);
    std::vector<uint64_t> running(ww + 1);
    auto reduce = [&](const auto* row) {
        for (std::size_t plane = 0; plane < tables.size(); ++plane) {
            const ColourTable& table = tables[plane];
            // Four at a time: the loop itself would cost as much as the sums.
            uint64_t sum = 0;
            std::size_t x = 0;
            for (; x + 4 <= ww; x += 4) {
                running[x] = sum;
                sum += table[row[x]];
                running[x + 1] = sum;
                sum += table[row[x + 1]];
                running[x + 2] = sum;
                sum += table[row[x + 2]];
                running[x + 3] = sum;
                sum += table[row[x + 3]];
            }
            for (; x < ww; ++x) {
                running[x] = sum;
                sum += table[row[x]];
            }
            running[ww] = sum;
            auto column = [&](std::size_t tx) {
                const Cut& c = xs[tx];
                return full * (running[c.end] - running[c.first]) - c.head * table[row[c.first]] -
                       c.tail * table[row[c.end - 1]];
            };
            if (!packed) {
                for (std::size_t tx = 0; tx < w; ++tx)
                    rowSums[3 * tx + plane] = column(tx);
                continue;
            }
            for (std::size_t tx = 0; tx < w; ++tx) {
                const uint64_t rgb = column(tx);
                rowSums[3 * tx] = rgb >> (2 * kFieldBits);
                rowSums[3 * tx + 1] = (rgb >> kFieldBits) & kFieldMask;
                rowSums[3 * tx + 2] = rgb & kFieldMask;
            }
        }
    };
    // Rows the picture fills across the window are read as they are; the
    // others are first completed with the background.
    std::vector<uint16_t> entries(ww);
    auto reduceRow = [&](std::size_t y) {
        std::size_t reach = 0;
        if (y < ph && pw > 0 && y * pw < have)
            reach = std::min({pw, ww, have - y * pw});
        const uint8_t* row = reach > 0 ? picture->indices.data() + y * pw : nullptr;
        if (reach == ww) {
            reduce(row);
            return;
        }
        std::copy(row, row + reach, entries.begin());
        std::fill(entries.begin() + static_cast<std::ptrdiff_t>(reach), entries.end(),
                  static_cast<uint16_t>(kBackgroundEntry));
        reduce(entries.data());
    };

    // Every target pixel's weights add up to windowWidth * windowHeight.
    const uint64_t total = static_cast<uint64_t>(windowWidth) * static_cast<uint64_t>(windowHeight);
    std::vector<uint64_t> sums(3 * w);
    std::size_t reduced = SIZE_MAX;
    for (std::size_t ty = 0; ty < static_cast<std::size_t>(height); ++ty) {
        const Span& sy = ys[ty];
        std::fill(sums.begin(), sums.end(), 0);
        for (std::size_t j = 0; j < sy.count; ++j) {
            // Neighbouring target rows share at most their border row.
            const std::size_t y = sy.first + j;
            if (y != reduced)
                reduceRow(y);
            reduced = y;
            const uint64_t weight = sy.weight(j, static_cast<uint64_t>(height));
            for (std::size_t i = 0; i < 3 * w; ++i)
                sums[i] += weight * rowSums[i];
        }
        auto channel = [&](std::size_t i) {
            return static_cast<uint32_t>(std::min<uint64_t>(255, (sums[i] + total / 2) / total));
        };
        for (std::size_t tx = 0; tx < w; ++tx)
            out.pixels[ty * w + tx] =
                channel(3 * tx) << 16 | channel(3 * tx + 1) << 8 | channel(3 * tx + 2);
    }
    return out;
}

} // namespace marvola::tui
