// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/AmountReading.h"
#include "actions/Calculator.h"
#include "resources/KeypadIds.h"
#include "ui/Dialog.h"

#include <cstdint>
#include <string_view>

namespace marvola {

// Base of every dialog in which the player enters a quantity: the calculator
// keypad on the amount field. A click on a button with an id below 256 that no
// handler takes is a key.
class KeypadDialog : public ui::Dialog {
  public:
    // The field holds at most this many characters when an action reads it.
    static constexpr int kFieldCapacity = 9;

    explicit KeypadDialog(std::string_view templateName);

    void pressKey(int code, ui::DialogView& view);
    // Before the window exists only the calculator is reset; the field keeps its
    // empty resource text until the first key.
    void resetKeypad();
    void resetKeypad(ui::DialogView& view);
    virtual void refreshDisplay(ui::DialogView& view);

    int32_t amount() const { return amount_; }
    const Calculator& calculator() const { return calculator_; }

  protected:
    // For the dialogs whose template has the two buttons: kAction takes the
    // field's amount and ends the dialog, unless the amount is negative; kBack
    // ends it with no amount. A dialog may take kAction over afterwards.
    void handleActionAndBack();
    // The amount field read by the one rule every action follows.
    static Amount readField(const ui::DialogView& view, int capacity = kFieldCapacity);
    void unhandled(int id, ui::DialogView& view) override;

    int32_t amount_ = 0;

  private:
    Calculator calculator_;
};

} // namespace marvola
