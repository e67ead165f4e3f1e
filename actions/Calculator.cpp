// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Calculator.h"

#include "sim/DecimalText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace marvola {

namespace {

// Evaluates keypad input one key at a time, with the display text as both the number being typed
// and the result. pressKey sorts the keys; an operator first finishes the pending calculation,
// then stores the displayed number in the accumulator with its fraction. Only after that does
// refresh cut the display to the whole part, so this order keeps 7 / 2 * 2 = at 7 and not 6. An
// error locks the keypad until "C".
constexpr std::size_t kMaxDigits = 8;

// The number a display text stands for; anything that is not a number is 0.
double valueOf(const std::string& text) {
    double v = 0.0;
    return readDecimal(text, v) == 0 ? 0.0 : v;
}

// The argument is a key code and may be any int, so the comparison is spelled out; std::isdigit is
// defined only for unsigned char values and EOF.
bool isDigit(int code) {
    return code >= '0' && code <= '9';
}

bool isOperator(int code) {
    return code == '+' || code == '-' || code == '*' || code == '/' || code == '=';
}

// |r| with exactly ten decimals, the tenth rounded half up on the exact binary
// value (the library's own rounding would round exact ties to even).
std::string tenDecimals(double r) {
    std::string s = fmt::format("{:.40f}", std::fabs(r));
    const auto point = s.find('.');
    const bool roundUp = s[point + 11] >= '5';
    s.resize(point + 11);
    // Carries the rounding leftwards, stepping over the point: 9.99999999996 is cut to
    // 9.9999999999, each 9 turns to 0, and the "1" put in front gives 10.0000000000.
    if (roundUp) {
        std::size_t i = s.size();
        while (i-- > 0) {
            if (s[i] == '.')
                continue;
            if (s[i] != '9') {
                ++s[i];
                break;
            }
            s[i] = '0';
            if (i == 0)
                s.insert(s.begin(), '1');
        }
    }
    return s;
}

} // namespace

bool Calculator::pressKey(int code) {
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    const bool known = isDigit(code) || isOperator(code) || code == kBackspace || code == 'C';
    if (!known)
        return false;
    // The key is still reported as taken, but only "C" leads out of the error.
    if (state_ == KeypadState::Error && code != 'C') {
        refresh();
        return true;
    }
    if (isDigit(code)) {
        startNumber();
        // Dropping the lone 0 avoids leading zeros; digits beyond the eighth are ignored.
        if (displayText_ == "0")
            displayText_.clear();
        if (displayText_.size() < kMaxDigits)
            displayText_.push_back(static_cast<char>(code));
    } else if (code == kBackspace) {
        // After an operator this replaces the shown result with 0 instead of cutting its last
        // digit.
        startNumber();
        if (displayText_.size() == 1)
            displayText_ = "0";
        else
            displayText_.pop_back();
    } else if (isOperator(code)) {
        applyOperator(static_cast<char>(code));
    } else {
        reset();
        return true;
    }
    refresh();
    return true;
}

// The first key after an operator or a reset begins a new number; later keys extend it.
void Calculator::startNumber() {
    if (state_ == KeypadState::Ready) {
        state_ = KeypadState::Entering;
        displayText_ = "0";
    }
}

void Calculator::applyOperator(char key) {
    // With no number typed since the last operator nothing is calculated, and the new operator
    // merely replaces the pending one: 5 + * 3 = gives 15.
    if (state_ == KeypadState::Entering) {
        state_ = KeypadState::Ready;
        const double x = valueOf(displayText_);
        switch (pendingOperator_) {
        case '+':
            showResult(accumulator_ + x);
            break;
        case '-':
            showResult(accumulator_ - x);
            break;
        case '*':
            showResult(accumulator_ * x);
            break;
        case '/':
            if (x == 0.0)
                enterError();
            else
                showResult(accumulator_ / x);
            break;
        default: // "=": the number typed stands as it is
            break;
        }
    }
    pendingOperator_ = key;
    // Must read the text before pressKey calls refresh, which cuts off the fraction.
    accumulator_ = valueOf(displayText_);
}

void Calculator::reset() {
    state_ = KeypadState::Ready;
    displayText_ = "0";
    // The accumulator can keep its old value: with "=" pending it is not used, and the next
    // operator overwrites it.
    pendingOperator_ = '=';
    refresh();
}

void Calculator::showResult(double r) {
    if (!std::isfinite(r)) {
        enterError();
        return;
    }
    std::string s = tenDecimals(r);
    // The point and ten decimals take 11 characters, so 19 leave room for eight whole digits;
    // 99999999 * 10 has nine and ends in the error state.
    if (s.size() >= 20) {
        enterError();
        return;
    }
    // The point stops this loop, so zeros of the whole part survive: 10.0000000000 becomes "10."
    // and then "10".
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    displayText_ = std::move(s);
}

void Calculator::enterError() {
    state_ = KeypadState::Error;
    displayText_ = "Error";
}

void Calculator::refresh() {
    if (state_ == KeypadState::Error)
        return;
    const double whole = std::trunc(valueOf(displayText_));
    // The display never holds more than eight digits, so the cast is safe.
    displayText_ = std::to_string(static_cast<int64_t>(whole));
    if (displayText_.size() > kMaxDigits)
        displayText_.resize(kMaxDigits);
}

} // namespace marvola
