// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace marvola::ui {

// A picture as its file holds it, ready for any front end: a colour table of
// 0xRRGGBB entries and one index into it per pixel, rows top to bottom. The
// front ends look colours up as they draw.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> palette; // at most 256 entries
    std::vector<uint8_t> indices;  // width * height, top row first

    // Whether there is an index for every pixel of the picture's size.
    bool complete() const {
        return width > 0 && height > 0 &&
               indices.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }

    // The colour at x, y; 0 outside the picture, where the indices fall short
    // and for an index beyond the colour table.
    uint32_t pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x);
        if (i >= indices.size() || indices[i] >= palette.size())
            return 0;
        return palette[indices[i]];
    }
};

// What a picture window shows: its title, its fixed size in pixels and the
// picture, if one could be loaded.
struct PictureView {
    std::string_view caption;
    int windowWidth = 0;
    int windowHeight = 0;
    bool titleBar = false;
    const Picture* picture = nullptr;
};

} // namespace marvola::ui
