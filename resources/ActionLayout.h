// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/CellGrid.h"
#include "resources/KeypadIds.h"

#include <array>
#include <cstddef>
#include <span>

// The calculator keypad that every amount dialog carries. Its keys are buttons
// whose ids are the character codes of the keys; it takes 30 columns and seven
// rows of cells:
//     7  8  9  /  C
//     4  5  6  *  <-
//     1  2  3  -  =
//     0  [ extra ] +  [x]
// The two free places of the last row hold a dialog's own buttons ("Alle", "OK").
namespace marvola::resources::keypad {

using grid::button;
using ui::ControlTemplate;

inline constexpr int kSlotCols = 6;
inline constexpr int kKeyCols = 5;
inline constexpr int kRowStep = 2; // buttons need a free row between them

constexpr ControlTemplate key(int id, std::string_view text, int col, int row, int slot, int line) {
    return button(id, text, col + slot * kSlotCols, row + line * kRowStep, kKeyCols);
}

// The digits, the four operators, "=" and "C".
constexpr std::array<ControlTemplate, 16> keys(int col, int row) {
    return {{
        key(ids::keypad::kDigit7, "7", col, row, 0, 0),
        key(ids::keypad::kDigit8, "8", col, row, 1, 0),
        key(ids::keypad::kDigit9, "9", col, row, 2, 0),
        key(ids::keypad::kDivide, "/", col, row, 3, 0),
        key(ids::keypad::kClear, "C", col, row, 4, 0),
        key(ids::keypad::kDigit4, "4", col, row, 0, 1),
        key(ids::keypad::kDigit5, "5", col, row, 1, 1),
        key(ids::keypad::kDigit6, "6", col, row, 2, 1),
        key(ids::keypad::kMultiply, "*", col, row, 3, 1),
        key(ids::keypad::kDigit1, "1", col, row, 0, 2),
        key(ids::keypad::kDigit2, "2", col, row, 1, 2),
        key(ids::keypad::kDigit3, "3", col, row, 2, 2),
        key(ids::keypad::kSubtract, "-", col, row, 3, 2),
        key(ids::keypad::kEquals, "=", col, row, 4, 2),
        key(ids::keypad::kDigit0, "0", col, row, 0, 3),
        key(ids::keypad::kAdd, "+", col, row, 3, 3),
    }};
}

// The back-space key, beside "*".
constexpr ControlTemplate backspace(int col, int row) {
    return button(ids::keypad::kBackspace, "<-", col + 4 * kSlotCols, row + kRowStep, kKeyCols + 1);
}

// A dialog's own button in the wide place between "0" and "+".
constexpr ControlTemplate extraButton(int id, std::string_view text, int col, int row) {
    return button(id, text, col + kSlotCols, row + 3 * kRowStep, 2 * kSlotCols - 1);
}

// A dialog's own button in the last place of the last row.
constexpr ControlTemplate lastButton(int id, std::string_view text, int col, int row) {
    return button(id, text, col + 4 * kSlotCols, row + 3 * kRowStep, kKeyCols + 1);
}

// Concatenates control lists into one template's table.
template <std::size_t... N>
constexpr std::array<ControlTemplate, (N + ...)>
join(const std::array<ControlTemplate, N>&... parts) {
    std::array<ControlTemplate, (N + ...)> all{};
    std::size_t at = 0;
    auto append = [&](const auto& part) {
        for (const auto& c : part)
            all[at++] = c;
    };
    (append(parts), ...);
    return all;
}

} // namespace marvola::resources::keypad

namespace marvola::resources {

// The five buy-and-sell dialogs share one layout: their texts above, the amount
// field and keypad, the three buttons beside it, the status line below.
// Each adds its own texts and icons.
constexpr std::array<ui::ControlTemplate, 24> dealControls(std::string_view question,
                                                           std::string_view allText,
                                                           std::string_view actionText,
                                                           std::string_view oppositeText) {
    using namespace grid;
    constexpr int kCol = 2;
    constexpr int kRow = 8;
    return keypad::join(keypad::keys(kCol, kRow),
                        std::array<ControlTemplate, 8>{{
                            label(question, 2, 4, 40),
                            edit(ids::keypad::kAmountField, 2, 6, 20),
                            keypad::backspace(kCol, kRow),
                            keypad::extraButton(ids::keypad::kAll, allText, kCol, kRow),
                            button(ids::deal::kBuy, actionText, 36, 8, 15),
                            button(ids::deal::kSell, oppositeText, 36, 10, 15),
                            button(ids::keypad::kBack, "Zurück", 36, 14, 15),
                            text(ids::deal::kStatus, "", 8, 16, 50),
                        }});
}

// The halves of the action dialogs' registry.
std::span<const ui::DialogTemplate* const> tradeTemplates();
std::span<const ui::DialogTemplate* const> warTemplates();

} // namespace marvola::resources
