// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/ColorMatch.h"

#include <vector>

// Showing two pixels to a cell, one above the other, with as few changes of
// colour pair from cell to cell as the pixels allow: every change costs the
// terminal a pair of escape sequences, and the title picture is drawn whole.
namespace marvola::tui {

enum class Glyph {
    Blank, // both halves in the pair's background
    Upper, // the upper half in the foreground, the lower in the background
    Lower, // the lower half in the foreground, the upper in the background
};

struct HalfBlock {
    Glyph glyph = Glyph::Blank;
    int fg = 0;
    int bg = 0;
    PairCache::Pair pair; // for fg and bg; fresh when the caller defines it
};

// One row of cells, given the colour numbers of their upper and lower pixels
// (as many of each). A cell takes its neighbour's pair where that pair shows
// it exactly; otherwise it asks for upper over lower as an upper half block, a
// single colour as a blank on that colour, unless a neighbour's pair does as
// well and the cache can give that one exactly.
std::vector<HalfBlock> halfBlockRow(const std::vector<int>& upper, const std::vector<int>& lower,
                                    PairCache& pairs);

} // namespace marvola::tui
