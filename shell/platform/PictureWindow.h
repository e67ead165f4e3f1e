// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogServices.h"
#include "ui/Picture.h"
#include "ui/Translate.h"

#include <optional>
#include <string>
#include <string_view>

namespace marvola {

// The two picture windows differ only in these values.
struct PictureKind {
    std::string_view name; // the window's title and the caption of its error box
    std::string_view file;
    int width;
    int height;
    bool titleBar;
};
inline constexpr PictureKind kTitlePicture{N_("bild "), "mvtbild.bmp", 589, 438, false};
inline constexpr PictureKind kMapPicture{N_("bild1 "), "karte2.bmp", 627, 384, true};

// A window of fixed size that shows one bitmap file at its top-left corner.
// Creating it loads the file, so an error box comes before the window.
class PictureWindow {
  public:
    PictureWindow(const PictureKind& kind, ui::DialogServices& services);

    // Shows an error box and keeps any earlier picture when the file cannot be
    // read; true when the picture was loaded.
    bool loadBitmapFile(std::string_view fileName);
    bool hasPicture() const { return bitmap_.has_value(); }
    ui::PictureView view() const;

  private:
    PictureKind kind_;
    ui::DialogServices& services_;
    std::optional<ui::Picture> bitmap_;
};

// Runs one picture window until the player clicks into it or closes it.
class PictureApp {
  public:
    PictureApp(std::string name, PictureWindow& window, ui::DialogServices& services)
        : name_(std::move(name)), window_(window), services_(services) {}
    void run() { services_.showPicture(window_.view()); }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    PictureWindow& window_;
    ui::DialogServices& services_;
};

// The title picture, shown at every start before the main window.
void showTitlePicture(ui::DialogServices& services);
// The map of the trade voyages.
void showMap(ui::DialogServices& services);

} // namespace marvola
