// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator keypad every amount dialog carries: its keys are buttons whose
// ids are the character codes of their keys, working on the amount field. The
// keyboard rule treats them apart from a dialog's own buttons.
namespace marvola::ui::keypad {

inline constexpr int kAmountField = 1107;

inline constexpr int kDigit0 = '0';
inline constexpr int kDigit9 = '9';
inline constexpr int kAdd = '+';
inline constexpr int kSubtract = '-';
inline constexpr int kMultiply = '*';
inline constexpr int kDivide = '/';
inline constexpr int kEquals = '=';
inline constexpr int kClear = 'C';
inline constexpr int kBackspace = 8;

constexpr bool isKeyId(int id) {
    return (id >= kDigit0 && id <= kDigit9) || id == kAdd || id == kSubtract || id == kMultiply ||
           id == kDivide || id == kEquals || id == kClear || id == kBackspace;
}

// The buttons of an amount dialog that act on the typed amount: buy, hire or
// give (1101), sell (1301), send (1105, 1110) and the war dialog's "OK" (15).
constexpr bool usesTheAmount(int id) {
    return id == 1101 || id == 1301 || id == 1105 || id == 1110 || id == 15;
}

} // namespace marvola::ui::keypad
