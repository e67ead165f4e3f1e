#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace marvola::ui {

// A decoded picture, ready for any front end: rows top to bottom, each pixel
// 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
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
