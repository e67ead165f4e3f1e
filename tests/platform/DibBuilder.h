// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/platform/Bitmap.h"

namespace marvola::testing {

// Builds small palette-based bitmap files in memory for tests. makeDib sizes one string for
// headers, palette and pixels, then fills it in place; put32 and put16 write the header fields low
// byte first whatever the host's byte order, and need the string to reach past the field already.
// Colours and pixels come from testColour and testIndex, so a test can work out the expected value
// of a pixel from the same two functions.
inline void put32(std::string& s, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        s[at + i] = static_cast<char>(v >> (8 * i));
    }
}
inline void put16(std::string& s, std::size_t at, uint16_t v) {
    s[at] = static_cast<char>(v);
    s[at + 1] = static_cast<char>(v >> 8);
}

// Colour of palette entry i and pixel value at (x, y) counted from the top row.
inline uint32_t testColour(int i) {
    // Packed as 0xRRGGBB, so entry 1 is 0x250BFE; i stays within 0 to 255 to keep the blue part
    // from going negative.
    return static_cast<uint32_t>((i * 37) & 0xFF) << 16 |
           static_cast<uint32_t>((i * 11) & 0xFF) << 8 | static_cast<uint32_t>(255 - i);
}
inline int testIndex(int x, int y, int bits) {
    // The remainder keeps the index inside the palette: at 4 bits, (5, 1) gives 20 % 16 = 4.
    return (x * 3 + y * 5) % (1 << bits);
}

// A file laid out as Windows paint programs lay it out.
inline std::string makeDib(int width, int height, int bits, bool topDown = false) {
    const int colours = 1 << bits;
    const int64_t rowSize = dibRowSize(width, bits);
    const std::size_t pixelOffset = 14 + 40 + 4 * colours;
    // The zero fill matters: header fields not written below stay 0, and the pixel loop ORs into
    // these bytes.
    std::string s(pixelOffset + rowSize * height, '\0');
    s[0] = 'B';
    s[1] = 'M';
    put32(s, 2, static_cast<uint32_t>(s.size()));
    put32(s, 10, static_cast<uint32_t>(pixelOffset));
    put32(s, 14, 40);
    put32(s, 18, static_cast<uint32_t>(width));
    // A negative height marks rows stored from the top down.
    put32(s, 22, static_cast<uint32_t>(topDown ? -height : height));
    put16(s, 26, 1);
    put16(s, 28, static_cast<uint16_t>(bits));
    put32(s, 34, static_cast<uint32_t>(rowSize * height));
    for (int i = 0; i < colours; ++i) {
        const uint32_t c = testColour(i);
        s[54 + 4 * i] = static_cast<char>(c & 0xFF);
        s[55 + 4 * i] = static_cast<char>(c >> 8 & 0xFF);
        s[56 + 4 * i] = static_cast<char>(c >> 16 & 0xFF);
    }
    for (int y = 0; y < height; ++y) {
        // Bottom-up files store the last row first: with height 3, y = 0 goes to stored row 2.
        const int stored = topDown ? y : height - 1 - y;
        const std::size_t row = pixelOffset + stored * rowSize;
        for (int x = 0; x < width; ++x) {
            const int v = testIndex(x, y, bits);
            const int bit = x * bits;
            // The leftmost pixel takes the high bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
            // This holds only for depths that divide 8.
            const int shift = 8 - bits - bit % 8;
            s[row + bit / 8] = static_cast<char>(s[row + bit / 8] | (v << shift));
        }
    }
    return s;
}

} // namespace marvola::testing
