// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

// An icon's picture as the terminal shows it: cols x pixelRows pixels, two to
// a cell one above the other, 0xAARRGGBB, rows top to bottom.
struct IconPicture {
    std::string_view name;
    int cols = 0;
    int pixelRows = 0;
    const uint32_t* pixels = nullptr;
    uint32_t at(int x, int y) const { return pixels[y * cols + x]; }
};

// The picture made from the icon art of this name, or nullptr.
const IconPicture* iconPicture(std::string_view name);

// The colour numbers of a picture's pixels on a terminal of that many
// colours, laid on a background of colour number background: rows top to
// bottom. A pixel mostly uncovered is the background itself, so that the
// icon's edge blends into the dialog.
std::vector<std::vector<int>> iconColours(const IconPicture& picture, int colours, int background);

// What the terminal shows for an icon where it draws no pictures (no colours,
// or no half blocks): a small glyph or two letters, chosen by the icon's name;
// empty for an empty name.
std::string iconBadge(std::string_view name);

} // namespace marvola::tui
