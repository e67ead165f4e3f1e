// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/KeypadDialog.h"

namespace marvola {

using namespace ids::keypad;

// Links the calculator to the amount field of a window. A click no handler takes arrives in
// unhandled, goes through the calculator and comes back as new field text by way of
// refreshDisplay, which derived dialogs may override. Actions read the field's text and not the
// calculator, so text a handler has put there counts as well.
KeypadDialog::KeypadDialog(std::string_view templateName) : ui::Dialog(std::string(templateName)) {}

void KeypadDialog::handleActionAndBack() {
    on(kAction, [this](ui::DialogView& view) {
        const Amount read = readField(view);
        amount_ = read.value;
        // Unreadable text, such as "Error", ends the dialog with amount 0; "-5" leaves it open.
        if (!read.valid || read.value >= 0)
            view.end(kAction);
        else
            amount_ = 0;
    });
    on(kBack, [this](ui::DialogView& view) {
        amount_ = 0;
        view.end(kBack);
    });
}

void KeypadDialog::pressKey(int code, ui::DialogView& view) {
    // An unknown code leaves the field's text alone.
    if (calculator_.pressKey(code))
        refreshDisplay(view);
}

void KeypadDialog::resetKeypad() {
    calculator_.reset();
}

void KeypadDialog::resetKeypad(ui::DialogView& view) {
    calculator_.reset();
    refreshDisplay(view);
}

void KeypadDialog::refreshDisplay(ui::DialogView& view) {
    calculator_.refresh();
    view.setText(kAmountField, calculator_.displayText());
}

Amount KeypadDialog::readField(const ui::DialogView& view, int capacity) {
    return readAmount(view.text(kAmountField, capacity));
}

void KeypadDialog::unhandled(int id, ui::DialogView& view) {
    if (id >= 0 && id < 256)
        pressKey(id, view);
}

} // namespace marvola
