// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace pictures {

// Draws shapes and textures on a grid of float colours. A shape method reduces its geometry to a
// bounding box and a yes-or-no test for a point, and passes both to the fill template, which
// counts the sample points inside and hands the coverage to blend. The free functions supply the
// geometry tests, and a noise that depends on its coordinates and seed alone, so a picture comes
// out the same on each run.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}

Canvas::Canvas(int width, int height, Rgb fill)
    : w_(width), h_(height), px_(width * height, fill) {}

void Canvas::blend(int x, int y, Rgb c, float alpha) {
    // Pixels off the canvas are dropped, so a shape may overhang an edge; at and set make no such
    // check.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) {
        return;
    }
    Rgb& p = px_[y * w_ + x];
    p = mix(p, c, std::clamp(alpha, 0.0f, 1.0f));
}

bool insidePolygon(const std::vector<Pt>& pts, float x, float y) {
    bool in = false;
    // Even-odd rule: each edge crossed to the right of the point flips the answer. j starts at the
    // last point, which closes the outline without repeating the first; with no points the loop
    // does not run.
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Pt a = pts[i], b = pts[j];
        // One end must lie strictly above y and the other not, so a shared corner counts once and
        // a level edge never reaches the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

float segmentDistance(Pt a, Pt b, float x, float y) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // Position of the nearest point along the segment, 0 at a and 1 at b; a segment of no length
    // measures to a.
    float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float px = a.x + t * dx - x, py = a.y + t * dy - y;
    return std::sqrt(px * px + py * py);
}

void Canvas::polygon(const std::vector<Pt>& pts, Rgb colour, float alpha) {
    // Starts inside out so that the first point sets all four sides; with no points fill has
    // nothing to visit.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Pt& p : pts) {
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    fill(
        box, [&](float x, float y) { return insidePolygon(pts, x, y); }, colour, alpha);
}

void Canvas::ellipse(Pt c, float rx, float ry, float angle, Rgb colour, float alpha) {
    const float r = std::max(rx, ry);
    const float ca = std::cos(angle), sa = std::sin(angle);
    fill(
        {c.x - r, c.y - r, c.x + r, c.y + r},
        [&](float x, float y) {
            // Turns the offset back by the angle and divides by the radii, which leaves a unit
            // circle to test.
            const float u = ((x - c.x) * ca + (y - c.y) * sa) / rx;
            const float v = (-(x - c.x) * sa + (y - c.y) * ca) / ry;
            return u * u + v * v <= 1.0f;
        },
        colour, alpha);
}

void Canvas::ring(Pt c, float r0, float r1, Rgb colour, float alpha) {
    fill(
        {c.x - r1, c.y - r1, c.x + r1, c.y + r1},
        [&](float x, float y) {
            const float d = std::hypot(x - c.x, y - c.y);
            return d >= r0 && d <= r1;
        },
        colour, alpha);
}

void Canvas::line(Pt a, Pt b, float hw, Rgb colour, float alpha) {
    fill(
        {std::min(a.x, b.x) - hw, std::min(a.y, b.y) - hw, std::max(a.x, b.x) + hw,
         std::max(a.y, b.y) + hw},
        [&](float x, float y) { return segmentDistance(a, b, x, y) <= hw; }, colour, alpha);
}

void Canvas::polyline(const std::vector<Pt>& pts, float hw, Rgb colour, float alpha) {
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Pt& p : pts) {
        box = {std::min(box.x0, p.x - hw), std::min(box.y0, p.y - hw), std::max(box.x1, p.x + hw),
               std::max(box.y1, p.y + hw)};
    }
    // One test for the whole path: where segments overlap at a joint a translucent colour is still
    // blended once.
    fill(
        box,
        [&](float x, float y) {
            for (std::size_t i = 1; i < pts.size(); ++i) {
                if (segmentDistance(pts[i - 1], pts[i], x, y) <= hw) {
                    return true;
                }
            }
            return false;
        },
        colour, alpha);
}

void Canvas::rect(Box b, Rgb colour, float alpha) {
    fill(
        b, [&](float x, float y) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; }, colour,
        alpha);
}

namespace {
float hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}
float smooth(float t) {
    return t * t * (3 - 2 * t);
}
} // namespace

float noise(float x, float y, uint32_t seed) {
    // Floor, not a plain cast: -0.3 belongs to cell -1 at 0.7, which keeps the weights within
    // 0..1.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const float tx = smooth(x - xi), ty = smooth(y - yi);
    const float a = hash(xi, yi, seed), b = hash(xi + 1, yi, seed);
    const float c = hash(xi, yi + 1, seed), d = hash(xi + 1, yi + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + i);
        // Dividing by the summed weights keeps the range 0..1: three octaves add up to 0.875. At
        // least one octave is needed.
        norm += amp;
        x *= 2;
        y *= 2;
        amp *= 0.5f;
    }
    return sum / norm;
}

} // namespace pictures
