// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

// Templates are laid out on a grid of character cells (4 x 8 dialog units), so
// that the terminal shows them without clipping; buttons, edits and icons get
// the taller shapes the desktop needs and still keep to their cell rows.
namespace marvola::resources::grid {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::Rect;

constexpr Rect cells(int col, int row, int cols, int rows = 1) {
    return {col * 4, row * 8, cols * 4, rows * 8};
}

constexpr ControlTemplate label(std::string_view text, int col, int row, int cols,
                                uint16_t style = ui::None) {
    return {ControlKind::Text, ui::kNoId, text, cells(col, row, cols), style};
}

constexpr ControlTemplate text(int id, std::string_view text, int col, int row, int cols,
                               uint16_t style = ui::None) {
    return {ControlKind::Text, id, text, cells(col, row, cols), style};
}

constexpr ControlTemplate block(int id, std::string_view text, int col, int row, int cols, int rows,
                                uint16_t style = ui::None) {
    return {ControlKind::Text, id, text, cells(col, row, cols, rows),
            static_cast<uint16_t>(style | ui::MultiLine)};
}

// One cell row in the terminal, 12 dialog units on the desktop.
constexpr ControlTemplate button(int id, std::string_view text, int col, int row, int cols,
                                 uint16_t style = ui::None) {
    return {ControlKind::Button, id, text, Rect{col * 4, row * 8 - 2, cols * 4, 12}, style};
}

constexpr ControlTemplate edit(int id, int col, int row, int cols, uint16_t style = ui::None) {
    return {ControlKind::Edit, id, "", Rect{col * 4, row * 8 - 2, cols * 4, 12}, style};
}

constexpr ControlTemplate radio(int id, std::string_view text, int col, int row, int cols,
                                int group = 0, uint16_t style = ui::None) {
    return {ControlKind::Radio, id, text, cells(col, row, cols), style, group};
}

constexpr ControlTemplate group(int id, std::string_view text, int col, int row, int cols,
                                int rows) {
    return {ControlKind::Group, id, text, cells(col, row, cols, rows)};
}

// Five cells by two rows: about the size of a 32 x 32 icon on the desktop.
constexpr ControlTemplate icon(int id, std::string_view name, int col, int row) {
    return {ControlKind::Icon, id, name, cells(col, row, 5, 2)};
}

} // namespace marvola::resources::grid
