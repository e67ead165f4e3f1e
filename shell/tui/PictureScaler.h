#pragma once
#include "shell/ui/Picture.h"

#include <cstdint>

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

// The window's area (windowWidth x windowHeight pixels, the picture at its
// top-left corner, background elsewhere) averaged down to width x height
// pixels: every target pixel is the area-weighted mean of the source pixels it
// covers. A picture whose pixels fall short of its size counts as background
// where they are missing.
ui::Picture shrinkWindow(const ui::Picture* picture, int windowWidth, int windowHeight, int width,
                         int height, uint32_t background);

} // namespace marvola::tui
