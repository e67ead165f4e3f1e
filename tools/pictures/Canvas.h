// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <vector>

namespace pictures {

// Colours, points and a canvas whose shape methods all go through the fill template. Channels stay
// floats, so repeated blending does not round at each step; turning them into bytes is left to
// whoever reads the canvas. Coordinates are in pixels with y downwards, and pixel (x, y) covers x
// to x + 1 and y to y + 1.
struct Rgb {
    float r = 0, g = 0, b = 0; // 0..255
};

Rgb mix(Rgb a, Rgb b, float t);
Rgb scale(Rgb c, float f);

struct Pt {
    float x = 0, y = 0;
};

struct Box {
    float x0, y0, x1, y1;
};

// A full-colour drawing surface; shapes are anti-aliased by sampling every pixel
// on a 4 x 4 grid, which is plenty for two pictures drawn once.
class Canvas {
  public:
    Canvas(int width, int height, Rgb fill);
    int width() const { return w_; }
    int height() const { return h_; }
    // No bounds check here or in set: the caller keeps x and y on the canvas.
    Rgb at(int x, int y) const { return px_[y * w_ + x]; }
    void set(int x, int y, Rgb c) { px_[y * w_ + x] = c; }
    void blend(int x, int y, Rgb c, float alpha);

    // Fills where inside(x, y) holds, within box, with colour at the given opacity.
    template <class Inside> void fill(Box box, Inside inside, Rgb colour, float alpha = 1.0f);

    void polygon(const std::vector<Pt>& pts, Rgb colour, float alpha = 1.0f);
    void ellipse(Pt centre, float rx, float ry, float angle, Rgb colour, float alpha = 1.0f);
    void disc(Pt centre, float r, Rgb colour, float alpha = 1.0f) {
        ellipse(centre, r, r, 0, colour, alpha);
    }
    void ring(Pt centre, float r0, float r1, Rgb colour, float alpha = 1.0f);
    void line(Pt a, Pt b, float halfWidth, Rgb colour, float alpha = 1.0f);
    void polyline(const std::vector<Pt>& pts, float halfWidth, Rgb colour, float alpha = 1.0f);
    void rect(Box box, Rgb colour, float alpha = 1.0f);

  private:
    int w_, h_;
    // Row by row from the top, w_ pixels to a row.
    std::vector<Rgb> px_;
};

bool insidePolygon(const std::vector<Pt>& pts, float x, float y);
float segmentDistance(Pt a, Pt b, float x, float y);

// Smooth value noise in 0..1, for textures.
float noise(float x, float y, uint32_t seed);
float fractalNoise(float x, float y, uint32_t seed, int octaves);

template <class Inside> void Canvas::fill(Box box, Inside inside, Rgb colour, float alpha) {
    const int x0 = box.x0 < 0 ? 0 : static_cast<int>(box.x0);
    const int y0 = box.y0 < 0 ? 0 : static_cast<int>(box.y0);
    // May come to w_ itself: with a width of 100, x1 = 99.5 gives 100. blend discards that column.
    const int x1 = box.x1 >= w_ ? w_ - 1 : static_cast<int>(box.x1) + 1;
    const int y1 = box.y1 >= h_ ? h_ - 1 : static_cast<int>(box.y1) + 1;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel, never on its
                    // border.
                    hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
                }
            }
            if (hits > 0) {
                // Coverage scales the opacity: 8 hits of 16 at alpha 0.5 blend a quarter of the
                // colour.
                blend(x, y, colour, alpha * hits / 16.0f);
            }
        }
    }
}

} // namespace pictures
