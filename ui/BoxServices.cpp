// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoxServices.h"

namespace marvola::ui {

int BoxServices::question(std::string_view text, std::string_view caption) {
    QuestionBox box(text, caption);
    return runService(box) == kOk ? kOk : kCancel;
}

void BoxServices::error(std::string_view text, std::string_view caption) {
    ErrorBox box(text, caption);
    runService(box);
}

int BoxServices::textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                           int maxChars) {
    TextInputBox box(caption, prompt, buffer, maxChars);
    if (runService(box) != kOk)
        return kCancel;
    buffer = box.result();
    return kOk;
}

std::string BoxServices::pictureSize(const PictureView& view) {
    const Picture* picture = view.picture;
    return picture == nullptr
               ? ""
               : std::to_string(picture->width) + "x" + std::to_string(picture->height);
}

} // namespace marvola::ui
