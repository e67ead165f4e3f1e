// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Picture.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Fitting a picture window into the terminal and shrinking its picture to the
// cells it gets. Nothing here touches the screen.
namespace marvola::tui {

// The inside of a picture window in cells. Each cell shows two pixels, one
// above the other, so the shrunken picture is cols wide and 2 * rows high.
struct PictureCells {
    int cols = 0;
    int rows = 0;
};

// The largest inside that fits maxCols x maxRows cells and keeps the window's
// proportions (a cell being about twice as tall as wide); never larger than
// the window itself in pixels. Empty when nothing fits.
PictureCells fitPicture(int windowWidth, int windowHeight, int maxCols, int maxRows);

// A shrunken picture: its pixels are means of the picture's colours, so it
// keeps colours (0xRRGGBB, rows top to bottom) rather than indices.
struct ShrunkPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// The window's area (windowWidth x windowHeight pixels, the picture at its
// top-left corner, background elsewhere) averaged down to width x height
// pixels: every target pixel is the area-weighted mean of the source pixels it
// covers. A picture whose indices fall short of its size counts as background
// where they are missing.
ShrunkPicture shrinkWindow(const ui::Picture* picture, int windowWidth, int windowHeight, int width,
                           int height, uint32_t background);

} // namespace marvola::tui
