/*
 * Loads the bitmap a picture spec names and runs an app that shows it. The constructor loads at
 * once, and the title picture and the map differ only in their spec.
 */
#include "shell/PictureWindow.h"

#include "shell/Bitmap.h"
#include "shell/DataPaths.h"

namespace marvola {

PictureWindow::PictureWindow(const PictureSpec& spec, ui::DialogServices& services)
    : spec_(spec), services_(services) {
    loadBitmapFile(findDataFile(spec.file));
}

bool PictureWindow::loadBitmapFile(std::string_view fileName) {
    BitmapResult result = marvola::loadBitmapFile(std::filesystem::path(fileName));
    if (!result.ok()) {
        // A failed load is reported under the picture's name and leaves bitmap_ as it was.
        services_.error(result.error, spec_.name);
        return false;
    }
    bitmap_ = std::move(result.picture);
    return true;
}

// The pointer leads into bitmap_, so the view must not outlive this window; it is null without a
// bitmap.
ui::PictureView PictureWindow::view() const {
    return ui::PictureView{spec_.name, spec_.width, spec_.height, spec_.titleBar,
                           bitmap_ ? &*bitmap_ : nullptr};
}

namespace {
void showPicture(const PictureSpec& spec, ui::DialogServices& services) {
    PictureWindow window(spec, services);
    PictureApp app(std::string(spec.name), window, services);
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
