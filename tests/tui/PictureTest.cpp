// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/ColorMatch.h"
#include "shell/tui/PictureScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace marvola::tui {
namespace {

TEST(FitPicture, KeepsTheWindowsProportionsAndNeverGrowsBeyondIt) {
    struct Case {
        int width, height, maxCols, maxRows, cols, rows;
    };
    for (const Case& c : {
             Case{589, 438, 78, 23, 62, 23},       // the title picture on 80 x 25
             Case{627, 384, 78, 23, 75, 23},       // the map: as high as it may be
             Case{627, 384, 60, 100, 60, 18},      // narrow screen: the width decides
             Case{589, 438, 2000, 2000, 589, 219}, // never more pixels than the window has
             Case{589, 438, 1, 1, 1, 1},
             Case{589, 438, 0, 10, 0, 0},
             Case{0, 438, 78, 23, 0, 0},
         }) {
        SCOPED_TRACE(::testing::Message()
                     << c.width << "x" << c.height << " in " << c.maxCols << "x" << c.maxRows);
        const PictureCells cells = fitPicture(c.width, c.height, c.maxCols, c.maxRows);
        EXPECT_EQ(cells.cols, c.cols);
        EXPECT_EQ(cells.rows, c.rows);
    }
    // Across screen sizes the shape stays that of the window, within a cell.
    for (int cols = 20; cols <= 300; cols += 7)
        for (int rows = 8; rows <= 90; rows += 5) {
            const PictureCells cells = fitPicture(627, 384, cols, rows);
            ASSERT_LE(cells.cols, cols);
            ASSERT_LE(cells.rows, rows);
            EXPECT_NEAR(cells.cols * 384.0 / 627.0, 2.0 * cells.rows, 2.0) << cols << "x" << rows;
        }
}

// A picture of these colours, each given its own entry of the colour table.
ui::Picture picture(int width, int height, const std::vector<uint32_t>& pixels) {
    ui::Picture p{width, height, {}, {}};
    for (const uint32_t c : pixels) {
        const auto at = std::find(p.palette.begin(), p.palette.end(), c);
        p.indices.push_back(static_cast<uint8_t>(at - p.palette.begin()));
        if (at == p.palette.end())
            p.palette.push_back(c);
    }
    return p;
}

TEST(ShrinkWindow, AveragesTheAreaEachTargetPixelCovers) {
    // 4 x 2 to 2 x 1: each target pixel is the mean of a 2 x 2 block.
    const auto p = picture(4, 2,
                           {0x000000, 0xFF0000, 0x00FF00, 0x00FF00, //
                            0x0000FF, 0xFFFFFF, 0x00FF00, 0x000000});
    const ShrunkPicture out = shrinkWindow(&p, 4, 2, 2, 1, 0x123456);
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 1);
    EXPECT_EQ(out.pixels, (std::vector<uint32_t>{0x804080, 0x00BF00}));

    // 3 to 2: the middle pixel is split between both halves.
    const auto row = picture(3, 1, {0x000000, 0x969696, 0xFFFFFF});
    EXPECT_EQ(shrinkWindow(&row, 3, 1, 2, 1, 0).pixels,
              (std::vector<uint32_t>{0x323232, 0xDCDCDC}));

    // The same size copies the pixels.
    EXPECT_EQ(shrinkWindow(&p, 4, 2, 4, 2, 0).pixels,
              (std::vector<uint32_t>{0x000000, 0xFF0000, 0x00FF00, 0x00FF00, //
                                     0x0000FF, 0xFFFFFF, 0x00FF00, 0x000000}));
}

TEST(ShrinkWindow, BackgroundWhereThePictureDoesNotReach) {
    const uint32_t bg = 0xD0D0D0;
    // A 2 x 2 white picture in a 4 x 2 window: the right half is window.
    const auto small = picture(2, 2, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF});
    EXPECT_EQ(shrinkWindow(&small, 4, 2, 2, 1, bg).pixels, (std::vector<uint32_t>{0xFFFFFF, bg}));
    // A larger picture is cut off at the window's edge.
    const auto large = picture(3, 1, {0x000000, 0x000000, 0xFFFFFF});
    EXPECT_EQ(shrinkWindow(&large, 2, 1, 1, 1, bg).pixels, (std::vector<uint32_t>{0x000000}));
    // No picture, or one whose pixels fall short of its size.
    EXPECT_EQ(shrinkWindow(nullptr, 589, 438, 3, 2, bg).pixels, std::vector<uint32_t>(6, bg));
    const auto torn = picture(2, 2, {0x000000});
    EXPECT_EQ(shrinkWindow(&torn, 2, 2, 2, 2, bg).pixels,
              (std::vector<uint32_t>{0x000000, bg, bg, bg}));
    // An index beyond the colour table is black, as everywhere else.
    ui::Picture stray = picture(2, 1, {0xFFFFFF, 0xFFFFFF});
    stray.indices[1] = 9;
    EXPECT_EQ(shrinkWindow(&stray, 2, 1, 2, 1, bg).pixels,
              (std::vector<uint32_t>{0xFFFFFF, 0x000000}));
    EXPECT_TRUE(shrinkWindow(&small, 4, 2, 0, 1, bg).pixels.empty());
}

// What the window shows at x, y: the picture, or the background beyond it and
// where its indices fall short.
uint32_t sourceColour(const ui::Picture* p, int x, int y, uint32_t bg) {
    if (p == nullptr || x >= p->width || y >= p->height ||
        static_cast<std::size_t>(y) * static_cast<std::size_t>(p->width) +
                static_cast<std::size_t>(x) >=
            p->indices.size())
        return bg;
    return p->pixel(x, y);
}

// The area mean worked out pixel by pixel in floating point, for comparison.
ShrunkPicture referenceShrink(const ui::Picture* p, int windowWidth, int windowHeight, int width,
                              int height, uint32_t bg) {
    ShrunkPicture out{width, height, {}};
    auto at = [&](int x, int y) { return sourceColour(p, x, y, bg); };
    const double sx = static_cast<double>(windowWidth) / width;
    const double sy = static_cast<double>(windowHeight) / height;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            double sum[3] = {0, 0, 0};
            for (int y = 0; y < windowHeight; ++y)
                for (int x = 0; x < windowWidth; ++x) {
                    const double wx = std::max(0.0, std::min((tx + 1) * sx, x + 1.0) -
                                                        std::max(tx * sx, double(x)));
                    const double wy = std::max(0.0, std::min((ty + 1) * sy, y + 1.0) -
                                                        std::max(ty * sy, double(y)));
                    const uint32_t c = at(x, y);
                    for (int i = 0; i < 3; ++i)
                        sum[i] += wx * wy * ((c >> (16 - 8 * i)) & 0xFF);
                }
            uint32_t rgb = 0;
            for (int i = 0; i < 3; ++i)
                rgb = rgb << 8 | static_cast<uint32_t>(std::lround(sum[i] / (sx * sy)));
            out.pixels.push_back(rgb);
        }
    return out;
}

TEST(ShrinkWindow, AgreesWithTheAreaMeanWithinRounding) {
    // A picture of many colours, some beyond its colour table.
    auto noisy = [](int width, int height, std::size_t pixels) {
        ui::Picture p{width, height, {}, {}};
        for (uint32_t i = 0; i < 200; ++i)
            p.palette.push_back((i * 0x9E3779B1u) >> 8);
        uint32_t state = 12345;
        for (std::size_t i = 0; i < pixels; ++i) {
            state = state * 1103515245u + 12345u;
            p.indices.push_back(static_cast<uint8_t>(state >> 24));
        }
        return p;
    };
    struct Case {
        const char* what;
        ui::Picture picture;
        int windowWidth, windowHeight, width, height;
    };
    const Case cases[] = {
        {"odd shrink", noisy(97, 61, 97 * 61), 97, 61, 13, 9},
        {"in a larger window", noisy(23, 17, 23 * 17), 41, 30, 7, 11},
        {"cut off by the window", noisy(50, 40, 50 * 40), 31, 29, 6, 5},
        {"indices falling short", noisy(40, 30, 40 * 17 + 9), 40, 30, 9, 7},
        {"grown, not shrunk", noisy(5, 3, 15), 5, 3, 12, 7},
        {"to one pixel", noisy(33, 21, 33 * 21), 33, 21, 1, 1},
    };
    const uint32_t bg = 0xD0D0D0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShrunkPicture got =
            shrinkWindow(&c.picture, c.windowWidth, c.windowHeight, c.width, c.height, bg);
        const ShrunkPicture want =
            referenceShrink(&c.picture, c.windowWidth, c.windowHeight, c.width, c.height, bg);
        ASSERT_EQ(got.pixels.size(), want.pixels.size());
        for (std::size_t i = 0; i < got.pixels.size(); ++i)
            for (int shift : {16, 8, 0})
                ASSERT_LE(std::abs(static_cast<int>((got.pixels[i] >> shift) & 0xFF) -
                                   static_cast<int>((want.pixels[i] >> shift) & 0xFF)),
                          1)
                    << "pixel " << i;
    }
    EXPECT_EQ(shrinkWindow(nullptr, 30, 20, 7, 5, bg).pixels,
              referenceShrink(nullptr, 30, 20, 7, 5, bg).pixels);
}

// The same mean in whole numbers, rounded half up, which is what the shrinking
// promises to the bit: every source pixel weighed against every target pixel.
ShrunkPicture exactShrink(const ui::Picture* p, int windowWidth, int windowHeight, int width,
                          int height, uint32_t bg) {
    ShrunkPicture out{width, height, {}};
    auto at = [&](int x, int y) { return sourceColour(p, x, y, bg); };
    // Along an axis of n source and m target pixels, in m-ths of a source pixel.
    auto overlap = [](int64_t target, int64_t source, int64_t n, int64_t m) {
        return std::max<int64_t>(0, std::min((target + 1) * n, (source + 1) * m) -
                                        std::max(target * n, source * m));
    };
    const int64_t total = int64_t{windowWidth} * windowHeight;
    for (int ty = 0; ty < height; ++ty)
        for (int tx = 0; tx < width; ++tx) {
            int64_t sum[3] = {0, 0, 0};
            for (int y = 0; y < windowHeight; ++y) {
                const int64_t wy = overlap(ty, y, windowHeight, height);
                // Only the pixels under the target are worth weighing.
                const int first = static_cast<int>(int64_t{tx} * windowWidth / width);
                const int end = static_cast<int>(
                    std::min<int64_t>(windowWidth, (int64_t{tx} + 1) * windowWidth / width + 1));
                for (int x = first; wy > 0 && x < end; ++x) {
                    const int64_t weight = wy * overlap(tx, x, windowWidth, width);
                    const uint32_t c = at(x, y);
                    for (int i = 0; i < 3; ++i)
                        sum[i] += weight * ((c >> (16 - 8 * i)) & 0xFF);
                }
            }
            uint32_t rgb = 0;
            for (int i = 0; i < 3; ++i)
                rgb = rgb << 8 | static_cast<uint32_t>((sum[i] + total / 2) / total);
            out.pixels.push_back(rgb);
        }
    return out;
}

TEST(ShrinkWindow, IsTheAreaMeanRoundedHalfUp) {
    struct Case {
        int pictureWidth, pictureHeight;
        std::size_t pixels;
        int windowWidth, windowHeight, width, height;
    };
    const Case cases[] = {
        {589, 438, 589 * 438, 589, 438, 118, 76}, // the title picture on 120 x 40
        {589, 438, 589 * 438, 589, 438, 62, 44},  // and on 80 x 24
        {627, 384, 627 * 384, 627, 384, 75, 46},
        {97, 61, 97 * 61, 97, 61, 96, 60},   // one pixel less: most spans one pixel
        {97, 61, 97 * 61, 97, 61, 97, 61},   // the same size
        {5, 3, 15, 5, 3, 12, 7},             // grown
        {7, 4, 28, 7, 4, 23, 4},             // grown across, kept down
        {23, 17, 23 * 17, 41, 30, 7, 11},    // a larger window
        {50, 40, 50 * 40, 31, 29, 6, 5},     // cut off by the window
        {40, 30, 40 * 17 + 9, 40, 30, 9, 7}, // indices falling short
        {33, 21, 33 * 21, 33, 21, 1, 1},
        {9000, 2, 9000 * 2, 9000, 3, 7, 2}, // wider than one word holds a row's sums in
        {9000, 2, 9000 * 2, 9000, 2, 9001, 1},
    };
    const uint32_t bg = 0xD0D0D0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowWidth << "x" << c.windowHeight << " to "
                                          << c.width << "x" << c.height);
        ui::Picture p{c.pictureWidth, c.pictureHeight, {}, {}};
        for (uint32_t i = 0; i < 200; ++i)
            p.palette.push_back((i * 0x9E3779B1u) >> 8);
        // Runs of one colour as well as noise, so that rounding ties occur.
        uint32_t state = 777;
        for (std::size_t i = 0; i < c.pixels; ++i) {
            state = state * 1103515245u + 12345u;
            p.indices.push_back(static_cast<uint8_t>(i % 7 < 3 ? 5 : state >> 24));
        }
        EXPECT_EQ(shrinkWindow(&p, c.windowWidth, c.windowHeight, c.width, c.height, bg).pixels,
                  exactShrink(&p, c.windowWidth, c.windowHeight, c.width, c.height, bg).pixels);
    }
    EXPECT_EQ(shrinkWindow(nullptr, 30, 20, 7, 5, bg).pixels,
              exactShrink(nullptr, 30, 20, 7, 5, bg).pixels);
}

TEST(NearestColour, CubeAndGreyRampOn256Colours) {
    struct Case {
        uint32_t rgb;
        int index;
    };
    for (const Case& c :
         {Case{0x000000, 16}, Case{0xFFFFFF, 231}, Case{0xFF0000, 196}, Case{0x00FF00, 46},
          Case{0x0000FF, 21}, Case{0x5F87AF, 67}, Case{0x808080, 244}, Case{0x121212, 233},
          Case{0xEEEEEE, 255}, Case{0xD0D0D0, 252}, Case{0xFF8700, 208}, Case{0x7F0000, 88}}) {
        SCOPED_TRACE(::testing::Message() << std::hex << c.rgb);
        EXPECT_EQ(nearestColour(c.rgb, 256), c.index);
        EXPECT_EQ(nearestColour(paletteColour(c.index), 256), c.index);
    }
    // Every colour of the cube and the ramp maps to itself.
    for (int i = 16; i < 256; ++i)
        EXPECT_EQ(nearestColour(paletteColour(i), 256), i) << i;
}

TEST(NearestColour, BasicColoursOn8And16) {
    EXPECT_EQ(nearestColour(0xFF0000, 8), 1);
    EXPECT_EQ(nearestColour(0xFF0000, 16), 9);
    EXPECT_EQ(nearestColour(0x1020E0, 8), 4);
    EXPECT_EQ(nearestColour(0xFFFFFF, 8), 7);
    EXPECT_EQ(nearestColour(0xFFFFFF, 16), 15);
    EXPECT_EQ(nearestColour(0x101010, 16), 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_LT(nearestColour(static_cast<uint32_t>(i) * 0x111111u, 8), 8);
}

// A gradient shown in two colours keeps its shades as the share of bright
// pixels, where a single threshold made each half one flat colour.
TEST(Monochrome, AGradientIsDitheredByItsLightness) {
    constexpr int kWidth = 64, kHeight = 8;
    auto share = [&](uint32_t rgb) {
        int bright = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                bright += brightAt(rgb, x, y) ? 1 : 0;
        return bright;
    };
    struct Case {
        uint32_t rgb;
        int bright; // of a 4 x 4 block
    };
    for (const Case c : {Case{0x000000, 0}, Case{0xFFFFFF, 16}, Case{0x808080, 8},
                         Case{0x404040, 4}, Case{0xC0C0C0, 12}, Case{0x0000FF, 2},
                         Case{0x00FF00, 9}, Case{0xFF808080, 8}}) // bits beyond the colour ignored
        EXPECT_EQ(share(c.rgb), c.bright) << std::hex << c.rgb;
    // Left to right from black to white: each column of blocks at least as
    // bright as the one before, the darkest and lightest ends flat.
    int last = -1;
    for (int bx = 0; bx < kWidth; bx += 4) {
        int bright = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = bx; x < bx + 4; ++x) {
                const auto grey = static_cast<uint32_t>(x * 255 / (kWidth - 1));
                bright += brightAt(grey << 16 | grey << 8 | grey, x, y) ? 1 : 0;
            }
        EXPECT_GE(bright, last) << bx;
        last = bright;
        if (bx == 0) {
            EXPECT_LE(bright, 4);
        }
    }
    EXPECT_GE(last, 28);
}

TEST(PairCache, HandsOutNoMorePairsThanItsRangeAndThenTheNearest) {
    PairCache cache(12, 3);
    const auto black = cache.get(16, 16);
    const auto white = cache.get(231, 231);
    const auto red = cache.get(196, 196);
    EXPECT_TRUE(black.fresh && white.fresh && red.fresh);
    EXPECT_EQ((std::set<int>{black.number, white.number, red.number}), (std::set<int>{12, 13, 14}));

    const auto again = cache.get(231, 231);
    EXPECT_FALSE(again.fresh);
    EXPECT_EQ(again.number, white.number);

    // Full: light grey gets white, dark red gets red, and nothing more is defined.
    const auto grey = cache.get(255, 254);
    EXPECT_FALSE(grey.fresh);
    EXPECT_EQ(grey.number, white.number);
    EXPECT_EQ(cache.get(124, 160).number, red.number);
    for (int fg = 16; fg < 256; fg += 5)
        for (int bg = 16; bg < 256; bg += 11) {
            const auto p = cache.get(fg, bg);
            ASSERT_FALSE(p.fresh);
            ASSERT_GE(p.number, 12);
            ASSERT_LT(p.number, 15);
        }
    EXPECT_EQ(cache.defined(), 3);

    PairCache none(12, 0);
    EXPECT_EQ(none.get(16, 16).number, -1);
    EXPECT_EQ(none.defined(), 0);
}

TEST(PairCache, ColoursBeyondThePaletteAreKeptAsWell) {
    // The default colour (-1) and numbers past 255 are handed out and found
    // again like the palette's, and taken for none of those.
    PairCache cache(1, 3);
    const auto dflt = cache.get(-1, -1);
    const auto past = cache.get(7, 300);
    const auto plain = cache.get(8, 44); // where 7, 300 would be in rows of 256
    EXPECT_TRUE(dflt.fresh && past.fresh && plain.fresh);
    EXPECT_EQ(cache.get(-1, -1).number, dflt.number);
    EXPECT_EQ(cache.get(7, 300).number, past.number);
    EXPECT_EQ(cache.get(8, 44).number, plain.number);
    EXPECT_EQ(cache.colours(past.number), std::make_pair(7, 300));
    EXPECT_TRUE(cache.exact(-1, -1));
    EXPECT_FALSE(cache.exact(-1, 0));
    EXPECT_FALSE(cache.get(-1, 0).fresh);
    EXPECT_EQ(cache.defined(), 3);
}

} // namespace
} // namespace marvola::tui
