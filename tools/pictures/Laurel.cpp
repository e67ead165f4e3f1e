// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Laurel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pictures {

// Draws a curved stem as a polyline, then pairs of elliptical leaves along it, each with a pale
// vein, and a last leaf at the end. The sign of a1 - a0 gives the direction of growth, and all
// leaf sizes derive from leafLength, so the branch scales as a whole.
void drawLaurelBranch(Canvas& c, Pt centre, float radius, float a0, float a1, float leafLength) {
    const Rgb stem{92, 74, 30};
    const Rgb dark{34, 78, 36};
    const Rgb light{92, 146, 64};
    const int steps = 48;
    std::vector<Pt> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = a0 + (a1 - a0) * i / steps;
        pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    c.polyline(pts, leafLength * 0.09f, stem);

    const float direction = a1 > a0 ? 1.0f : -1.0f;
    // One pair for every 0.62 leaf lengths of arc: radius 100, half a turn and leaves of 20 give
    // 25.
    const int pairs = static_cast<int>(std::abs(a1 - a0) * radius / (leafLength * 0.62f));
    // From tip to base, so that leaves nearer the base overlap those beyond them.
    for (int i = pairs; i >= 0; --i) {
        // The max avoids dividing by zero on an arc too short for a second pair.
        const float t = static_cast<float>(i) / std::max(pairs, 1);
        const float a = a0 + (a1 - a0) * t;
        const Pt p{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        // Tangent towards the branch's tip; leaves shrink towards it.
        const float tangent = a + direction * static_cast<float>(M_PI) / 2;
        const float size = leafLength * (1.0f - 0.45f * t);
        for (int side : {-1, 1}) {
            const float angle = tangent + side * 0.62f;
            // Moved out by its own half-length, so the leaf's inner end touches the stem.
            const Pt leaf{p.x + std::cos(angle) * size * 0.55f,
                          p.y + std::sin(angle) * size * 0.55f};
            c.ellipse(leaf, size * 0.55f, size * 0.2f, angle,
                      side < 0 ? dark : mix(dark, light, 0.5f));
            c.line(
                {leaf.x - std::cos(angle) * size * 0.35f, leaf.y - std::sin(angle) * size * 0.35f},
                {leaf.x + std::cos(angle) * size * 0.3f, leaf.y + std::sin(angle) * size * 0.3f},
                0.5f, light, 0.7f);
        }
    }
    // The tip: one leaf straight on.
    const float tipAngle = a1 + direction * static_cast<float>(M_PI) / 2;
    const Pt tip{centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)};
    c.ellipse({tip.x + std::cos(tipAngle) * leafLength * 0.3f,
               tip.y + std::sin(tipAngle) * leafLength * 0.3f},
              leafLength * 0.32f, leafLength * 0.13f, tipAngle, dark);
}

} // namespace pictures
