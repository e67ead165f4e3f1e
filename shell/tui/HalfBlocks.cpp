// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/HalfBlocks.h"

#include <algorithm>

namespace marvola::tui {

std::vector<HalfBlock> halfBlockRow(const std::vector<int>& upper, const std::vector<int>& lower,
                                    PairCache& pairs) {
    const std::size_t n = std::min(upper.size(), lower.size());
    std::vector<HalfBlock> out(n);
    // The pair of the cell before, with the colours it really has: a pair the
    // cache had to substitute shows only those.
    bool have = false;
    HalfBlock last;
    auto take = [&](std::size_t i, Glyph glyph, int fg, int bg) {
        const PairCache::Pair pair = pairs.get(fg, bg);
        out[i] = {glyph, fg, bg, pair};
        have = pair.number >= 0;
        if (have) {
            const auto [realFg, realBg] = pairs.colours(pair.number);
            last = {glyph, realFg, realBg, {pair.number, false}};
        }
    };
    auto reuse = [&](std::size_t i, Glyph glyph) {
        out[i] = last;
        out[i].glyph = glyph;
    };
    auto blank = [&](std::size_t i, int colour) {
        return upper[i] == colour && lower[i] == colour;
    };

    for (std::size_t i = 0; i < n; ++i) {
        const int u = upper[i];
        const int l = lower[i];
        if (u == l) {
            if (have && last.bg == u) {
                reuse(i, Glyph::Blank);
                continue;
            }
            // The foreground does not show: make it the one the cell past
            // this colour needs, so that that cell keeps the pair.
            std::size_t next = i;
            while (next < n && blank(next, u))
                ++next;
            int fg = u;
            if (next < n)
                fg = lower[next] == u ? upper[next] : upper[next] == u ? lower[next] : u;
            if (fg != u && !pairs.exact(fg, u))
                fg = u;
            take(i, Glyph::Blank, fg, u);
            continue;
        }
        if (have && last.fg == u && last.bg == l) {
            reuse(i, Glyph::Upper);
            continue;
        }
        if (have && last.fg == l && last.bg == u) {
            reuse(i, Glyph::Lower);
            continue;
        }
        // Before a blank of the upper colour the lower half block leaves that
        // colour the background, for the blank to keep.
        if (i + 1 < n && blank(i + 1, u) && pairs.exact(l, u)) {
            take(i, Glyph::Lower, l, u);
            continue;
        }
        take(i, Glyph::Upper, u, l);
    }
    return out;
}

} // namespace marvola::tui
