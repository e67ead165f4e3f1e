// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ServiceWindows.h"

#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::ui {

using namespace service;

// Builds the service windows as templates at run time. The base constructor sets the handlers for
// ids 1 and 2, then each subclass adds its controls through add, which stores the text and renews
// the template's view of the list. Input windows fill their field in setUp and copy it to result_
// on OK. The template refers to name_ and caption_, so both must be declared before tpl_.
ServiceWindow::ServiceWindow(std::string_view name, std::string_view caption)
    : Dialog(std::string(name)), name_(name),
      caption_(caption), tpl_{name_, caption_, 0, 0, {}, true, nullptr} {
    on(1, [](DialogView& v) { v.end(1); });
    on(2, [](DialogView& v) { v.end(2); });
}

void ServiceWindow::add(ControlKind kind, int id, std::string_view text, uint16_t style,
                        int capacity) {
    ControlTemplate c{kind, id, keep(text), {}, style};
    c.capacity = capacity;
    controls_.push_back(c);
    commit();
}

std::string_view ServiceWindow::keep(std::string_view text) {
    // A deque leaves its strings in place when it grows at the end, so views handed out earlier
    // stay valid; a vector could move them.
    texts_.emplace_back(text);
    return texts_.back();
}

void ServiceWindow::commit() {
    // The span holds a pointer and a length. Once controls_ has grown, the old span may point to
    // freed memory and misses the new control.
    tpl_.controls = controls_;
}

void ServiceWindow::setSize(int width, int height) {
    tpl_.width = width;
    tpl_.height = height;
}

// The pointer holds only until controls_ next grows.
const ControlTemplate* ServiceWindow::control(int id) const {
    for (const auto& c : controls_)
        if (c.id == id)
            return &c;
    return nullptr;
}

QuestionBox::QuestionBox(std::string_view text, std::string_view caption)
    : ServiceWindow(kQuestion, caption) {
    add(ControlKind::Text, kText, text, MultiLine);
    add(ControlKind::Button, 1, kOkText);
    // As the window has no edit field, the focus starts on this default button, and a hasty Enter
    // cancels.
    add(ControlKind::Button, 2, kCancelText, Default);
}

ErrorBox::ErrorBox(std::string_view text, std::string_view caption)
    : ServiceWindow(kError, caption) {
    add(ControlKind::Text, kText, text, MultiLine);
    add(ControlKind::Button, 1, kOkText, Default);
}

TextInputBox::TextInputBox(std::string_view caption, std::string_view prompt,
                           std::string_view initial, int maxChars)
    : ServiceWindow(kInput, caption), capacity_(std::max(maxChars, 0)) {
    // capacity_ is already clamped to 0 or more; a negative maxChars cast to size_t would become a
    // huge limit.
    initial_ = utf8Prefix(initial, static_cast<std::size_t>(capacity_));
    add(ControlKind::Text, kText, prompt, MultiLine);
    add(ControlKind::Edit, kEdit, "", None, capacity_);
    add(ControlKind::Button, 1, kOkText, Default);
    add(ControlKind::Button, 2, kCancelText);
    // The field is read before the window ends; after "Abbrechen" result_ stays empty.
    on(1, [this](DialogView& v) {
        result_ = v.text(kEdit, capacity_);
        v.end(1);
    });
}

void TextInputBox::setUp(DialogView& view) {
    view.setText(kEdit, initial_);
}

FileChoiceBox::FileChoiceBox(FileMode mode, std::string_view caption, std::string_view path)
    : ServiceWindow(mode == FileMode::Open ? kOpenFile : kSaveFile, caption), mode_(mode),
      initial_(utf8Prefix(path, kPathCapacity)) {
    add(ControlKind::Edit, kEdit, "", None, kPathCapacity);
    add(ControlKind::Button, 1, kOkText, Default);
    add(ControlKind::Button, 2, kCancelText);
    on(1, [this](DialogView& v) {
        result_ = v.text(kEdit, kPathCapacity);
        v.end(1);
    });
}

void FileChoiceBox::setUp(DialogView& view) {
    view.setText(kEdit, initial_);
}

PictureBox::PictureBox(std::string_view caption, std::string_view size)
    : ServiceWindow(kPicture, caption) {
    // No button is added, but the base class's handlers for 1 and 2 remain.
    add(ControlKind::Frame, kText, size);
}

std::string service::replaceQuestion(std::string_view fileName) {
    const std::string name(fileName);
    return fillPlaceholders(N_("Die Datei „{}“ gibt es schon. Soll sie ersetzt werden?"), &name, 1);
}

} // namespace marvola::ui
