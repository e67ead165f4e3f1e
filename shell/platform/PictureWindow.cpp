// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/PictureWindow.h"

#include "shell/platform/Bitmap.h"
#include "shell/platform/DataPaths.h"

namespace marvola {

// Loads one of the program's pictures and shows it in a window of its own. The constructor finds
// the data file and loads it; if that fails, the error is reported and the window stays usable
// without a bitmap.
PictureWindow::PictureWindow(const PictureKind& kind, ui::DialogServices& services)
    : kind_(kind), services_(services) {
    loadBitmapFile(findDataFile(kind.file));
}

bool PictureWindow::loadBitmapFile(std::string_view fileName) {
    const std::filesystem::path path(fileName);
    BitmapResult result =
        services_.drawsPictures() ? marvola::loadBitmapFile(path) : marvola::probeBitmapFile(path);
    if (!result.ok()) {
        services_.error(result.error, kind_.name);
        return false;
    }
    // Reached only on success, so a failed load leaves the previous picture in place.
    bitmap_ = std::move(result.picture);
    return true;
}

ui::PictureView PictureWindow::view() const {
    // Points into this window's own bitmap, so the view must not be used after the window is gone.
    return ui::PictureView{kind_.name, kind_.width, kind_.height, kind_.titleBar,
                           bitmap_ ? &*bitmap_ : nullptr};
}

namespace {
void showPicture(const PictureKind& kind, ui::DialogServices& services) {
    PictureWindow window(kind, services);
    PictureApp app(std::string(kind.name), window, services);
    app.run();
}
} // namespace

void showTitlePicture(ui::DialogServices& services) {
    showPicture(kTitlePicture, services);
}

void showMap(ui::DialogServices& services) {
    showPicture(kMapPicture, services);
}

} // namespace marvola
