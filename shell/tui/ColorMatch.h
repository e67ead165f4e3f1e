// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// Choosing terminal colours for picture pixels. Nothing here touches the
// screen: the colour numbers are those of the xterm palette, which 8-, 16- and
// 256-colour terminals share closely enough.
namespace marvola::tui {

// The usual RGB value of a colour number 0 to 255: sixteen basic colours, a
// 6 x 6 x 6 cube, then a ramp of 24 greys.
uint32_t paletteColour(int index);

// The nearest colour a terminal with this many colours shows. With 256 the
// cube and the grey ramp are used, not the sixteen basic colours, whose shades
// each terminal sets as it likes.
int nearestColour(uint32_t rgb, int colours);

int luminance(uint32_t rgb); // 0 to 255
// Whether the pixel at (x, y) of a picture shown in two colours is the bright
// one: ordered dithering, so that a surface of one grey becomes a fine pattern
// with as many bright pixels as the grey is light, where a single threshold
// would make it all one or all the other and shapes within it would vanish.
bool brightAt(uint32_t rgb, int x, int y);

// Colour pairs for the picture, handed out on demand from a fixed range of
// pair numbers. When the range is used up a request gets the defined pair
// nearest to it, so that no more pairs are ever defined than the range holds.
class PairCache {
  public:
    PairCache(int first, int count);

    struct Pair {
        int number = -1;    // -1 when the range is empty
        bool fresh = false; // newly handed out: the caller defines it
    };
    Pair get(int fg, int bg);
    // Whether get would hand out a pair of exactly these colours.
    bool exact(int fg, int bg) const;
    // The colours a pair handed out has: {fg, bg}.
    std::pair<int, int> colours(int number) const;
    int defined() const { return static_cast<int>(colours_.size()); }
    int capacity() const { return count_; }

  private:
    // Which of colours_ a request gets, exact or substituted; -1 when it
    // has not been asked for yet.
    int find(int fg, int bg) const;
    int32_t* slot(int fg, int bg) const; // in the table, if it has one
    void remember(int fg, int bg, int index);

    int first_;
    int count_;
    std::vector<std::pair<int, int>> colours_; // of pair first_ + i
    // Exact and substituted pairs. Every picture cell asks, so the palette's
    // colours are looked up in a table by fg * 256 + bg, holding the index
    // into colours_ plus one (0: not asked yet); colours beyond it, which
    // pictures never ask for, in the map, as all are if the table could not
    // be had. It comes from calloc: fresh memory is zeroed already, and most
    // of the table is never touched.
    struct Free {
        void operator()(int32_t* p) const { std::free(p); }
    };
    std::unique_ptr<int32_t[], Free> known_;
    std::map<std::pair<int, int>, int> others_;
};

} // namespace marvola::tui
