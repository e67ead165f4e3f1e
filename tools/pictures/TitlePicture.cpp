// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>

#include "pictures/Font.h"
#include "pictures/Laurel.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

// Paints the title picture back to front on one canvas. drawTitlePicture creates the canvas and
// hands it by reference to sky, land, laurels, temple, title and motto in turn. Each layer paints
// straight over the pixels left by the ones before it, so the order of the calls decides what
// hides what: the ground covers the lower sky, and the temple covers laurel leaves that reach
// behind it. Positions are fixed pixel values with y growing downwards, centred on kMid and
// measured from kHorizon where the landscape is concerned.
constexpr int kWidth = 589;
constexpr int kHeight = 438;
constexpr float kMid = kWidth / 2.0f;
constexpr float kHorizon = 340;

const Rgb kMarbleLight{246, 232, 204};
const Rgb kMarbleShade{170, 140, 122};
const Rgb kGold{242, 198, 84};
const Rgb kGoldDark{120, 78, 22};

void sky(Canvas& c) {
    const Rgb top{16, 22, 64}, middle{96, 64, 118}, low{244, 160, 84};
    for (int y = 0; y < kHeight; ++y) {
        const float t = y / kHorizon;
        // The two blends meet at the middle colour at t = 0.55, which is row 187. Below the
        // horizon t passes 1, so the factor is capped: row 437 would otherwise give about 1.63.
        const Rgb base = t < 0.55f ? mix(top, middle, t / 0.55f)
                                   : mix(middle, low, std::min(1.0f, (t - 0.55f) / 0.45f));
        for (int x = 0; x < kWidth; ++x) {
            // Long thin clouds lit from below.
            const float n = fractalNoise(x / 90.0f, y / 14.0f, 7, 4);
            // Only noise above 0.56 makes cloud. A value of 0.66 gives a strength of 0.22 in rows
            // 103 to 305, but 0.066 elsewhere, so the clouds gather in that band.
            const float cloud =
                std::max(0.0f, n - 0.56f) * 2.2f * (t > 0.3f && t < 0.9f ? 1 : 0.3f);
            c.set(x, y, mix(base, Rgb{250, 190, 150}, std::min(cloud, 0.55f)));
        }
    }
    // The low sun and its glow, left of the temple.
    const Pt sun{112, kHorizon - 18};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Stretching the vertical distance by 1.3 flattens the glow: it fades as much over 73
            // rows as over 95 columns.
            const float d = std::hypot(x - sun.x, (y - sun.y) * 1.3f);
            c.blend(x, y, Rgb{255, 214, 130}, 0.55f * std::exp(-d / 95.0f));
        }
    }
    // Drawn after the glow so that the glow does not tint it. The disc reaches down to row 356,
    // and land later hides its foot.
    c.disc(sun, 34, Rgb{255, 236, 176});
}

void land(Canvas& c) {
    // Distant hills, then the ground the temple stands on.
    for (int x = 0; x < kWidth; ++x) {
        // The second noise coordinate is fixed, so each column gets one height and the ridge runs
        // on smoothly. A noise value of 0.5 puts it at row 313.
        const float ridge = kHorizon - 14 - 26 * fractalNoise(x / 140.0f, 0.5f, 21, 3);
        for (int y = static_cast<int>(ridge); y < kHeight; ++y) {
            c.set(x, y, Rgb{92, 62, 84});
        }
        const float near = kHorizon + 6 - 14 * fractalNoise(x / 80.0f, 3.5f, 33, 3);
        for (int y = static_cast<int>(near); y < kHeight; ++y) {
            const float t = (y - near) / (kHeight - near);
            const float grain = fractalNoise(x / 9.0f, y / 5.0f, 44, 3);
            // The ground darkens towards the bottom edge; the grain then scales the brightness,
            // leaving it unchanged at a noise value of 0.5.
            c.set(x, y, scale(mix(Rgb{96, 84, 46}, Rgb{44, 36, 24}, t), 0.85f + 0.3f * grain));
        }
    }
}

// A column lit from the left: a rounded shaft with flutes, base and capital.
void column(Canvas& c, float cx, float top, float bottom, float radius) {
    for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
        const float u = (x + 0.5f - cx) / radius; // -1 .. 1 across the shaft
        if (std::abs(u) > 1) {
            continue;
        }
        // Brightest at u = -0.35, left of the middle, where the value is 1; at the right edge it
        // falls to about 0.44. The flutes then multiply it by 0.8 to 1.0.
        float light = 0.55f + 0.45f * std::cos((u + 0.35f) * 1.35f);
        const float flute = std::cos(u * static_cast<float>(M_PI) * 3.5f);
        light *= 0.9f + 0.1f * flute;
        for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
            // The shaft keeps its full radius at the foot and narrows to 94 percent at the top: a
            // radius of 13 becomes about 12.2.
            const float taper = 1.0f - 0.06f * (bottom - y) / (bottom - top);
            if (std::abs(u) > taper) {
                continue;
            }
            c.set(x, y, mix(kMarbleShade, kMarbleLight, std::clamp(light, 0.0f, 1.0f)));
        }
    }
    // The capital rises 12 above top and the base reaches 6 below bottom, so a caller must leave
    // that room around the shaft.
    c.rect({cx - radius - 4, top - 12, cx + radius + 4, top - 4}, kMarbleLight);
    c.rect({cx - radius - 2, top - 4, cx + radius + 2, top}, kMarbleShade);
    c.ellipse({cx - radius - 3, top - 8}, 4, 4, 0, kMarbleShade); // volutes
    c.ellipse({cx + radius + 3, top - 8}, 4, 4, 0, kMarbleShade);
    c.rect({cx - radius - 3, bottom - 3, cx + radius + 3, bottom + 6}, kMarbleLight);
    c.rect({cx - radius - 3, bottom + 3, cx + radius + 3, bottom + 6}, kMarbleShade);
}

void temple(Canvas& c) {
    const float stepTop = 380;
    // Steps, widest at the bottom, each with a shaded front.
    for (int i = 0; i < 3; ++i) {
        // The half widths are 170, 181 and 192. Each step is 9 high, and the light strip is drawn
        // second to cover its top 3 rows.
        const float half = 170 + 11 * i;
        const float y = stepTop + 9 * i;
        c.rect({kMid - half, y, kMid + half, y + 9}, kMarbleShade);
        c.rect({kMid - half, y, kMid + half, y + 3}, kMarbleLight);
    }
    // Chosen to fit the parts that column adds: the capitals start at 236, where the architrave
    // ends, and the bases end at 380 on the top step.
    const float colTop = 248, colBottom = stepTop - 6;
    // The shadowed wall behind the columns.
    c.rect({kMid - 150, colTop - 4, kMid + 150, colBottom}, Rgb{104, 74, 70});
    c.rect({kMid - 24, colTop + 40, kMid + 24, colBottom}, Rgb{58, 38, 40}); // the door
    for (int i = 0; i < 6; ++i) {
        // The centres run from kMid - 140 to kMid + 140. The two middle columns are painted over
        // the edges of the door.
        column(c, kMid - 140 + 56 * i, colTop, colBottom, 13);
    }
    // Architrave, frieze with triglyphs, cornice.
    c.rect({kMid - 160, 222, kMid + 160, 236}, kMarbleLight);
    c.rect({kMid - 160, 232, kMid + 160, 236}, kMarbleShade);
    c.rect({kMid - 162, 206, kMid + 162, 222}, mix(kMarbleLight, kMarbleShade, 0.3f));
    for (int i = 0; i < 13; ++i) {
        const float x = kMid - 152 + i * 25.4f;
        c.rect({x, 208, x + 8, 220}, kMarbleShade);
        c.rect({x + 3, 208, x + 5, 220}, mix(kMarbleShade, Rgb{80, 60, 60}, 0.5f));
    }
    c.rect({kMid - 172, 198, kMid + 172, 206}, kMarbleLight);
    c.rect({kMid - 172, 203, kMid + 172, 206}, kMarbleShade);
    // Pediment with its recessed field and the inscription.
    c.polygon({{kMid - 176, 199}, {kMid + 176, 199}, {kMid, 136}}, kMarbleLight);
    c.polygon({{kMid - 152, 193}, {kMid + 152, 193}, {kMid, 146}}, Rgb{190, 160, 136});
    const float cell = 2.6f;
    // The dark copy lies one pixel right and down and must come first, so that the gold letters
    // cover all but its edge.
    drawStrokeText(c, "SPQR", {kMid - textWidth("SPQR", cell) / 2 + 1, 173}, cell, 1.5f, kGoldDark);
    drawStrokeText(c, "SPQR", {kMid - textWidth("SPQR", cell) / 2, 172}, cell, 1.5f, kGold);
}

void title(Canvas& c) {
    const float cell = 10.5f;
    const float x = kMid - textWidth("MARVOLA", cell) / 2;
    const float y = 26;
    // Four passes build the raised letters: shadow, dark body, highlight shifted up and left, then
    // the gold face. The face is narrower and shifted slightly down and right, which leaves a
    // light rim at the upper left and a dark one at the lower right.
    drawStrokeText(c, "MARVOLA", {x + 4, y + 5}, cell, 5.6f, Rgb{20, 12, 30});
    drawStrokeText(c, "MARVOLA", {x, y}, cell, 6.0f, kGoldDark);
    drawStrokeText(c, "MARVOLA", {x - 1.2f, y - 1.2f}, cell, 4.6f, Rgb{255, 236, 170});
    drawStrokeText(c, "MARVOLA", {x + 0.3f, y + 0.3f}, cell, 4.3f, kGold);
}

void laurels(Canvas& c) {
    const Pt centre{kMid, 250};
    const float r = 236;
    const float pi = static_cast<float>(M_PI);
    // The angles of the two branches mirror each other about the vertical: pi - 0.80 pi is 0.20
    // pi, and pi - 1.23 pi is -0.23 pi. Change both together.
    drawLaurelBranch(c, centre, r, pi * 0.80f, pi * 1.23f, 26);
    drawLaurelBranch(c, centre, r, pi * 0.20f, -pi * 0.23f, 26);
}

void motto(Canvas& c) {
    const char* text = "SENATVS POPVLVSQVE ROMANVS";
    const float cell = 2;
    drawText(c, text, {kMid - textWidth(text, cell) / 2 + 1, 418 + 1}, cell, Rgb{20, 14, 10});
    drawText(c, text, {kMid - textWidth(text, cell) / 2, 418}, cell, Rgb{232, 196, 110});
}

} // namespace

Canvas drawTitlePicture() {
    Canvas c(kWidth, kHeight, Rgb{0, 0, 0});
    sky(c);
    land(c);
    laurels(c);
    temple(c);
    title(c);
    motto(c);
    return c;
}

} // namespace pictures
