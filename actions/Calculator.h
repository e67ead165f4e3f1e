// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola {

enum class KeypadState { Ready, Entering, Error };

// The keypad's pocket calculator, without any window: evaluates strictly left
// to right, keeps a fraction in the accumulator between operators and shows
// only the whole part. Key codes are the character codes of the keys; 8 is
// back-space.
class Calculator {
  public:
    static constexpr int kBackspace = 8;

    // Processes one key and brings the display up to date. Returns false for a
    // code outside the key table, which changes nothing.
    bool pressKey(int code);
    // The "C" key.
    void reset();
    // Writes a calculated result into the display, or fails when it would not fit.
    void showResult(double r);
    // Cuts the display to its whole part, as the amount field shows it.
    void refresh();

    const std::string& displayText() const { return displayText_; }
    KeypadState state() const { return state_; }
    char pendingOperator() const { return pendingOperator_; }
    double accumulator() const { return accumulator_; }

  private:
    void startNumber();
    void enterError();
    void applyOperator(char key);

    std::string displayText_ = "0";
    char pendingOperator_ = '=';
    double accumulator_ = 0.0;
    KeypadState state_ = KeypadState::Ready;
};

} // namespace marvola
