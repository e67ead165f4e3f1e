// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ColorMatch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace marvola::tui {

namespace {

// Indexed by colour number, so the order matters: nearestColour searches just the first row for
// terminals with fewer than 16 colours.
constexpr std::array<uint32_t, 16> kBasic = {
    0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5,
    0x7F7F7F, 0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr std::array<int, 6> kCube = {0, 95, 135, 175, 215, 255};
constexpr std::size_t kPaletteSize = 256;

int red(uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
int green(uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int blue(uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

// Squared distance, green weighing most and blue least, as the eye does.
int distance(uint32_t a, uint32_t b) {
    const int r = red(a) - red(b);
    const int g = green(a) - green(b);
    const int bl = blue(a) - blue(b);
    // At most 9 * 255 * 255 = 585225, so the sum of two distances in PairCache::get still fits an
    // int.
    return 3 * r * r + 4 * g * g + 2 * bl * bl;
}

// The cube level nearest to each channel value, the darker of two as near.
constexpr std::array<uint8_t, 256> kNearestLevel = [] {
    std::array<uint8_t, 256> levels{};
    for (int value = 0; value < 256; ++value) {
        int best = 0;
        for (int i = 1; i < 6; ++i) {
            const int d = kCube[static_cast<std::size_t>(i)] - value;
            const int bestD = kCube[static_cast<std::size_t>(best)] - value;
            // The strict comparison keeps the lower level on a tie: 115 is 20 away from both 95
            // and 135 and gets 95.
            if (d * d < bestD * bestD)
                best = i;
        }
        levels[static_cast<std::size_t>(value)] = static_cast<uint8_t>(best);
    }
    return levels;
}();

} // namespace

uint32_t paletteColour(int index) {
    if (index < 0)
        return 0;
    if (index < 16)
        return kBasic[static_cast<std::size_t>(index)];
    // The cube counts in base six with red as the highest digit. Index 110 gives i = 94, digits 2,
    // 3 and 4, hence levels 135, 175 and 215.
    if (index < 232) {
        const int i = index - 16;
        return static_cast<uint32_t>(kCube[static_cast<std::size_t>(i / 36)] << 16 |
                                     kCube[static_cast<std::size_t>(i / 6 % 6)] << 8 |
                                     kCube[static_cast<std::size_t>(i % 6)]);
    }
    // The ramp runs from 8 at index 232 to 238 at 255; a larger index counts as 255.
    const auto grey = static_cast<uint32_t>(8 + 10 * (std::min(index, 255) - 232));
    return grey << 16 | grey << 8 | grey;
}

int nearestColour(uint32_t rgb, int colours) {
    // Drops whatever lies above the three channels.
    rgb &= 0xFFFFFFu;
    if (colours >= 256) {
        // The cube's nearest is found channel by channel; the grey ramp's
        // nearest by the mean; the better of the two wins. Every picture cell
        // asks, so the palette is not searched.
        const int r = red(rgb);
        const int g = green(rgb);
        const int b = blue(rgb);
        auto distanceTo = [&](int cr, int cg, int cb) {
            return 3 * (r - cr) * (r - cr) + 4 * (g - cg) * (g - cg) + 2 * (b - cb) * (b - cb);
        };
        const std::size_t lr = kNearestLevel[static_cast<std::size_t>(r)];
        const std::size_t lg = kNearestLevel[static_cast<std::size_t>(g)];
        const std::size_t lb = kNearestLevel[static_cast<std::size_t>(b)];
        // The inverse of the cube branch in paletteColour: digits 2, 3 and 4 give 16 + 72 + 18 + 4
        // = 110.
        int best = static_cast<int>(16 + 36 * lr + 6 * lg + lb);
        int bestDistance = distanceTo(kCube[lr], kCube[lg], kCube[lb]);
        // Rounds the mean to a ramp step: a mean of 100 gives step 9, colour 241, whose level is
        // 98. The next lighter grey is tried as well, since the weighted distance can favour a
        // level above the plain mean.
        const int grey = 232 + std::clamp(((r + g + b) / 3 - 3) / 10, 0, 23);
        for (const int candidate : {grey, std::min(255, grey + 1)}) {
            const int level = 8 + 10 * (candidate - 232);
            const int d = distanceTo(level, level, level);
            // On a tie the cube colour stays, as it was measured first.
            if (d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best;
    }
    const int n = colours >= 16 ? 16 : 8;
    int best = 0;
    for (int i = 1; i < n; ++i)
        if (distance(rgb, kBasic[static_cast<std::size_t>(i)]) <
            distance(rgb, kBasic[static_cast<std::size_t>(best)]))
            best = i;
    return best;
}

int luminance(uint32_t rgb) {
    // The weights add up to 1000 and the 500 rounds to nearest, so white gives exactly 255.
    return (299 * red(rgb) + 587 * green(rgb) + 114 * blue(rgb) + 500) / 1000;
}

// The masks repeat the matrix every four pixels both ways. A luminance of 128 reaches the
// thresholds 8 to 120, so eight pixels of each sixteen come out bright.
bool brightAt(uint32_t rgb, int x, int y) {
    // The 4 x 4 Bayer matrix: neighbouring thresholds lie far apart, so the
    // pattern has no clumps.
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Sixteen thresholds in the middle of sixteen equal steps: black is never
    // bright, white always.
    return luminance(rgb) >= 16 * kBayer[y & 3][x & 3] + 8;
}

// A negative count becomes an empty range, which needs no table. If calloc fails, known_ stays
// null and slot sends every request to the map.
PairCache::PairCache(int first, int count) : first_(first), count_(std::max(0, count)) {
    if (count_ > 0)
        known_.reset(
            static_cast<int32_t*>(std::calloc(kPaletteSize * kPaletteSize, sizeof(int32_t))));
}

// Null means the pair belongs in others_; find and remember both ask here, so they agree on where
// a pair is kept.
int32_t* PairCache::slot(int fg, int bg) const {
    if (!known_ || fg < 0 || bg < 0 || static_cast<std::size_t>(fg) >= kPaletteSize ||
        static_cast<std::size_t>(bg) >= kPaletteSize)
        return nullptr;
    return &known_[static_cast<std::size_t>(fg) * kPaletteSize + static_cast<std::size_t>(bg)];
}

int PairCache::find(int fg, int bg) const {
    // Undoes the plus one of remember, so an untouched 0 comes out as -1.
    if (const int32_t* at = slot(fg, bg))
        return *at - 1;
    const auto it = others_.find({fg, bg});
    return it != others_.end() ? it->second : -1;
}

void PairCache::remember(int fg, int bg, int index) {
    if (int32_t* at = slot(fg, bg))
        *at = index + 1;
    else
        others_.emplace(std::pair<int, int>{fg, bg}, index);
}

// A pair that once got a substitute stays inexact, as its entry points at other colours. One not
// asked for yet is exact as long as the range has room.
bool PairCache::exact(int fg, int bg) const {
    if (const int index = find(fg, bg); index >= 0)
        return colours_[static_cast<std::size_t>(index)] == std::pair<int, int>{fg, bg};
    return defined() < count_;
}

std::pair<int, int> PairCache::colours(int number) const {
    // A number below first_ wraps to a huge index and fails the bounds check like one too high.
    const auto i = static_cast<std::size_t>(number - first_);
    return i < colours_.size() ? colours_[i] : std::pair<int, int>{-1, -1};
}

// With first 30 and count 2, two different requests get 30 and 31, both fresh; a third gets the
// nearer of the two, not fresh. Pairs are never given back, so a number keeps its colours.
PairCache::Pair PairCache::get(int fg, int bg) {
    if (const int index = find(fg, bg); index >= 0)
        return {first_ + index, false};
    if (defined() < count_) {
        // Taken before the append, when the size is still the position of the new entry.
        const int index = defined();
        colours_.emplace_back(fg, bg);
        remember(fg, bg, index);
        return {first_ + index, true};
    }
    // Reached with no colours only when the range holds none; the default Pair carries -1.
    if (colours_.empty())
        return {};
    std::size_t best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        // Foreground and background count alike; a negative colour number is measured as black, as
        // paletteColour returns 0 for it.
        const int d = distance(paletteColour(fg), paletteColour(colours_[i].first)) +
                      distance(paletteColour(bg), paletteColour(colours_[i].second));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Stores the substitute so that the search runs once per pair; it cannot go stale, because
    // colours_ is full by now.
    remember(fg, bg, static_cast<int>(best));
    return {first_ + static_cast<int>(best), false};
}

} // namespace marvola::tui
