// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/KeypadKeys.h"

// The controls every amount dialog shares: the amount field, the calculator
// keypad on it and the buttons most of them place beside it. The field and the
// keys are the framework's, whose keyboard rule treats them apart.
namespace marvola::ids::keypad {

using ui::keypad::kAmountField;
inline constexpr int kAll = 10;        // "Alle", "Alles": the whole stock into the field
inline constexpr int kAction = 1101;   // buy, hire, give
inline constexpr int kOpposite = 1109; // sell, dismiss
inline constexpr int kBack = 1102;

using ui::keypad::kDigit0;
inline constexpr int kDigit1 = kDigit0 + 1;
inline constexpr int kDigit2 = kDigit0 + 2;
inline constexpr int kDigit3 = kDigit0 + 3;
inline constexpr int kDigit4 = kDigit0 + 4;
inline constexpr int kDigit5 = kDigit0 + 5;
inline constexpr int kDigit6 = kDigit0 + 6;
inline constexpr int kDigit7 = kDigit0 + 7;
inline constexpr int kDigit8 = kDigit0 + 8;
using ui::keypad::kDigit9;

using ui::keypad::kAdd;
using ui::keypad::kClear;
using ui::keypad::kDivide;
using ui::keypad::kEquals;
using ui::keypad::kMultiply;
using ui::keypad::kSubtract;

using ui::keypad::kBackspace;

// Whether a click on id is a key.
using ui::keypad::isKeyId;

} // namespace marvola::ids::keypad

// The five buy-and-sell dialogs share one layout and so one set of ids; each
// has only its template name of its own.
namespace marvola::ids::deal {

inline constexpr int kStatus = 13;
inline constexpr int kBuy = keypad::kAction;    // "Kaufen", "Einstellen"
inline constexpr int kSell = keypad::kOpposite; // "Verkaufen", "Entlassen"

} // namespace marvola::ids::deal
