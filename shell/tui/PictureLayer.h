// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/ColorMatch.h"
#include "shell/tui/Layout.h"
#include "shell/tui/PictureScaler.h"
#include "ui/Picture.h"

#include <curses.h>
#include <panel.h>

#include <string>

namespace marvola::tui {

// A picture window on the terminal: a framed panel centred on the screen with
// the picture shrunk to fit, two pixels to a cell.
class PictureLayer {
  public:
    // pairs hands out the colour pairs; the view's picture must outlive the layer.
    PictureLayer(const ui::PictureView& view, PairCache& pairs);
    ~PictureLayer();
    PictureLayer(const PictureLayer&) = delete;
    PictureLayer& operator=(const PictureLayer&) = delete;

    // Made anew, on top of the panels there are, for a screen of this size.
    void attach(int screenRows, int screenCols);
    void detach();
    // Returns the screen cell where the cursor shows the window: on the way
    // on in its bottom border, else on its caption or its first cell.
    Cell draw();
    bool contains(int row, int col) const;

  private:
    // Returns the window cell of the cursor.
    Cell drawFrame();
    void drawCells();

    std::string caption_;
    int windowWidth_;
    int windowHeight_;
    bool titleBar_;
    const ui::Picture* picture_;
    PairCache& pairs_;

    PictureCells cells_;
    ShrunkPicture shrunk_;
    WINDOW* win_ = nullptr;
    PANEL* panel_ = nullptr;
    int top_ = 0;
    int left_ = 0;
};

} // namespace marvola::tui
