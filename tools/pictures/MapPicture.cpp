// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "pictures/Font.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

// Paints a map of the Mediterranean from outlines held in degrees. project turns longitude and
// latitude into pixels, and landAndSea rasterises the outlines into a mask of wet pixels from
// which it colours the sea and inks the shore. Names, compass, ports and frame are then laid over
// it in that order, each covering what came before. It takes no input and its noise seeds are
// fixed, so the picture is the same each time.
constexpr int kWidth = 627;
constexpr int kHeight = 384;

// Longitude 10 west to 40 east across the width; latitudes scaled for 38 degrees north.
constexpr float kWest = -10.0f;
// Latitude of the top edge. With 384 rows at 15.675 pixels a degree the bottom edge falls near
// 23.7 north.
constexpr float kNorth = 48.2f;
// 12.54 pixels to a degree of longitude; a degree of latitude is drawn 1.25 times as long.
constexpr float kPixelsPerDegree = kWidth / 50.0f;
constexpr float kLatitudeStretch = 1.0f / 0.80f;

// Plain linear scaling, with y growing southwards: 12.5 east, 41.9 north lands at about (282, 99).
// Points outside the map give coordinates off the canvas, which the outlines rely on to run past
// its edges.
Pt project(float lon, float lat) {
    return {(lon - kWest) * kPixelsPerDegree, (kNorth - lat) * kPixelsPerDegree * kLatitudeStretch};
}

// Keeps the order of the points, which is what makes them an outline.
std::vector<Pt> projected(const std::vector<std::pair<float, float>>& lonLat) {
    std::vector<Pt> pts;
    for (const auto& [lon, lat] : lonLat) {
        pts.push_back(project(lon, lat));
    }
    return pts;
}

// The Mediterranean with the Atlantic beyond the straits, traced eastwards along
// the northern shore and back along the African one.
const std::vector<std::pair<float, float>> kMediterranean{
    {-5.6, 36.0},  {-4.4, 36.7},  {-2.0, 36.7}, {-0.8, 37.6}, {-0.5, 38.3}, {0.2, 38.8},
    {-0.3, 39.5},  {0.9, 40.8},   {2.2, 41.4},  {3.2, 42.0},  {3.1, 43.0},  {4.0, 43.5},
    {5.4, 43.3},   {6.9, 43.5},   {8.9, 44.4},  {10.2, 43.9}, {10.5, 43.0}, {11.5, 42.3},
    {12.5, 41.5},  {13.5, 41.2},  {14.3, 40.8}, {15.6, 40.0}, {16.0, 38.9}, {15.7, 38.0},
    {16.1, 38.0},  {16.6, 38.5},  {17.1, 39.0}, {16.6, 40.1}, {17.2, 40.5}, {18.0, 40.1},
    {18.4, 39.8},  {18.5, 40.3},  {17.9, 40.6}, {16.9, 41.1}, {15.9, 41.6}, {16.2, 41.9},
    {15.0, 42.0},  {14.2, 42.5},  {13.6, 43.5}, {12.4, 44.2}, {12.3, 45.2}, {13.0, 45.7},
    {13.8, 45.6},  {13.6, 45.1},  {14.3, 45.3}, {14.9, 45.0}, {15.9, 43.9}, {16.4, 43.5},
    {17.4, 43.0},  {18.1, 42.6},  {18.7, 42.4}, {19.4, 41.8}, {19.5, 41.0}, {19.4, 40.4},
    {20.0, 39.7},  {20.7, 38.9},  {21.1, 38.3}, {21.1, 37.7}, {21.7, 36.8}, {22.4, 36.4},
    {22.8, 36.8},  {23.2, 36.4},  {23.0, 37.3}, {23.7, 37.9}, {24.0, 37.7}, {24.0, 38.2},
    {23.2, 38.9},  {22.7, 39.3},  {22.9, 40.6}, {23.7, 40.0}, {24.4, 40.9}, {25.9, 40.8},
    {26.3, 40.6},  {26.7, 40.4},  {27.5, 40.9}, {28.9, 41.0}, {29.3, 40.8}, {29.0, 40.4},
    {27.5, 40.3},  {26.4, 40.0},  {26.1, 39.4}, {26.9, 39.0}, {26.7, 38.4}, {27.1, 38.4},
    {26.3, 38.2},  {27.2, 37.6},  {27.3, 37.0}, {28.2, 36.7}, {29.1, 36.7}, {30.4, 36.3},
    {30.6, 36.9},  {31.5, 36.7},  {32.5, 36.1}, {33.5, 36.2}, {34.6, 36.8}, {35.5, 36.6},
    {35.9, 36.3},  {35.8, 35.5},  {35.9, 34.8}, {35.5, 33.9}, {35.1, 33.0}, {34.9, 32.3},
    {34.5, 31.5},  {33.8, 31.1},  {32.3, 31.3}, {31.0, 31.6}, {30.3, 31.5}, {29.9, 31.2},
    {29.0, 30.9},  {27.3, 31.4},  {25.2, 31.6}, {24.0, 32.0}, {23.0, 32.6}, {22.0, 32.9},
    {20.1, 32.1},  {19.9, 31.0},  {19.1, 30.3}, {17.0, 31.1}, {15.3, 32.3}, {13.2, 32.9},
    {11.5, 33.2},  {10.9, 33.7},  {10.1, 33.9}, {10.7, 34.6}, {11.1, 35.2}, {10.6, 35.8},
    {10.9, 36.9},  {11.1, 37.0},  {10.3, 36.8}, {10.2, 37.2}, {9.8, 37.3},  {8.6, 36.9},
    {7.7, 36.9},   {6.6, 37.0},   {5.1, 36.7},  {3.0, 36.8},  {1.0, 36.5},  {-0.6, 35.7},
    {-2.2, 35.1},  {-3.9, 35.2},  {-5.3, 35.9}, {-5.9, 35.8}, {-6.3, 35.2}, {-6.8, 34.1},
    {-7.6, 33.6},  {-8.5, 33.3},  {-9.3, 32.5}, {-9.8, 31.0}, {-9.6, 29.5}, {-10.5, 28.0},
    {-20.0, 20.0}, {-20.0, 50.0}, {-2.5, 50.0}, {-2.2, 47.3}, {-1.2, 46.2}, {-1.2, 45.0},
    {-1.4, 44.0},  {-1.8, 43.4},  {-3.8, 43.5}, {-5.8, 43.6}, {-8.0, 43.7}, {-9.3, 43.0},
    {-8.8, 42.2},  {-8.7, 41.2},  {-9.5, 38.7}, {-8.8, 37.9}, {-9.0, 37.0}, {-7.4, 37.2},
    {-6.4, 36.8},  {-6.0, 36.1},
};

// A closed outline of its own, not joined to the Mediterranean's; the strait between the two is
// drawn later as a line.
const std::vector<std::pair<float, float>> kBlackSea{
    {29.1, 41.2}, {28.1, 41.6}, {27.9, 42.0}, {27.6, 42.5}, {27.9, 43.2}, {28.6, 43.8},
    {28.7, 44.2}, {29.6, 45.1}, {30.2, 45.8}, {30.8, 46.5}, {31.6, 46.6}, {32.6, 46.1},
    {33.6, 46.1}, {32.5, 45.4}, {33.5, 44.6}, {34.5, 44.5}, {35.5, 45.1}, {36.5, 45.3},
    {37.3, 44.7}, {38.1, 44.3}, {39.7, 43.5}, {41.6, 41.6}, {40.1, 40.9}, {38.3, 40.9},
    {36.3, 41.3}, {35.2, 42.0}, {33.3, 42.0}, {32.0, 41.6}, {31.2, 41.2}, {30.0, 41.2},
};

// Cut out of the water, so each must be a closed outline in order around its shore.
const std::vector<std::vector<std::pair<float, float>>> kIslands{
    {{12.4, 38.1},
     {13.4, 38.2},
     {14.5, 38.0},
     {15.6, 38.3},
     {15.1, 37.3},
     {15.3, 37.0},
     {15.1, 36.7},
     {14.3, 37.0},
     {12.5, 37.6}}, // Sicily
    {{9.2, 41.3},
     {9.7, 40.9},
     {9.6, 39.2},
     {9.0, 39.0},
     {8.4, 38.9},
     {8.4, 39.7},
     {8.5, 40.7},
     {8.2, 40.9}},                                                                  // Sardinia
    {{9.4, 43.0}, {9.5, 42.6}, {9.4, 41.4}, {9.1, 41.4}, {8.6, 41.9}, {8.6, 42.6}}, // Corsica
    {{23.5, 35.3},
     {24.3, 35.4},
     {25.2, 35.3},
     {26.3, 35.3},
     {26.2, 35.0},
     {24.8, 34.9},
     {23.6, 35.2}},                                                                       // Crete
    {{32.3, 35.1}, {33.0, 35.4}, {34.6, 35.7}, {34.0, 35.0}, {33.0, 34.6}, {32.4, 34.7}}, // Cyprus
    {{2.4, 39.6}, {3.2, 39.9}, {3.5, 39.7}, {3.1, 39.3}, {2.7, 39.5}},      // Mallorca
    {{1.2, 39.0}, {1.6, 39.1}, {1.5, 38.8}},                                // Ibiza
    {{27.8, 36.4}, {28.2, 36.4}, {28.0, 35.9}},                             // Rhodes
    {{22.9, 38.9}, {23.6, 38.6}, {24.6, 38.1}, {24.2, 38.4}, {23.3, 39.0}}, // Euboea
    {{25.9, 39.3}, {26.5, 39.4}, {26.3, 39.0}},                             // Lesbos
};

// An open line from the coast upstream, not an area. Its last point, 24.0 north, projects to y =
// 379, beneath the frame.
const std::vector<std::pair<float, float>> kNile{{30.6, 31.45}, {31.2, 30.1}, {31.0, 29.0},
                                                 {30.8, 28.0},  {31.0, 27.0}, {31.6, 25.8},
                                                 {32.9, 24.0}};

// Position in degrees, label offset in pixels: KARTHAGO is marked at about (253, 178) and its text
// starts 6 to the right and 16 above.
struct Port {
    std::string_view name;
    float lon, lat;
    float dx, dy; // where the label goes, in pixels from the mark
};

// The offsets are set by hand for these positions and this text size; nothing checks that labels
// keep clear of each other or of the edge.
const Port kPorts[] = {
    {"ANTIOCHIA", 36.2f, 36.2f, -52, 10}, {"MASSILIA", 5.4f, 43.3f, -30, 8},
    {"SALONAE", 16.4f, 43.5f, 8, -14},    {"NOVA KARTHAGO", -0.9f, 37.6f, -50, 10},
    {"BYZANTIUM", 28.95f, 41.0f, -30, 8}, {"ALEXANDRIA", 29.9f, 31.2f, -40, 8},
    {"KARTHAGO", 10.2f, 36.85f, 6, -16},
};

const Rgb kSeaDeep{34, 78, 130};
const Rgb kSeaShallow{78, 136, 178};
const Rgb kLand{214, 190, 134};
const Rgb kInk{62, 38, 22};

// Takes the outlines already projected, with x and y in pixels. Islands still count as sea here;
// the caller removes them.
bool isSea(float x, float y, const std::vector<Pt>& med, const std::vector<Pt>& black) {
    return insidePolygon(med, x, y) || insidePolygon(black, x, y);
}

// Works in passes that depend on their order: land everywhere, the wet mask, the sea colour, the
// shore ink, and last the strait and the river. set replaces a pixel outright, so the blended
// passes have to follow it.
void landAndSea(Canvas& c) {
    // Projected once up front, as the outlines are tested for each pixel.
    const std::vector<Pt> med = projected(kMediterranean);
    const std::vector<Pt> black = projected(kBlackSea);
    std::vector<std::vector<Pt>> islands;
    for (const auto& island : kIslands) {
        islands.push_back(projected(island));
    }
    auto water = [&](float x, float y) {
        if (!isSea(x, y, med, black)) {
            return false;
        }
        for (const auto& island : islands) {
            if (insidePolygon(island, x, y)) {
                return false;
            }
        }
        return true;
    };
    // Parchment land with a faint relief, then the sea over it.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float relief = fractalNoise(x / 40.0f, y / 40.0f, 3, 5);
            // Brightness runs from 0.86 to 1.10 of the land colour, which stays below 255 even at
            // the top.
            Rgb land = scale(kLand, 0.86f + 0.24f * relief);
            if (relief > 0.62f) {
                // The hill tint starts at nothing at the threshold, so no edge shows: relief 0.72
                // mixes in 0.22 of it.
                land = mix(land, Rgb{150, 120, 84}, (relief - 0.62f) * 2.2f); // hills
            }
            c.set(x, y, land);
        }
    }
    // Distance to the shore gives the shallow fringe.
    std::vector<uint8_t> wet(kWidth * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // One test at the pixel's centre. The later passes read this mask and do not repeat
            // the costly polygon tests.
            wet[y * kWidth + x] = water(x + 0.5f, y + 0.5f) ? 1 : 0;
        }
    }
    // Distance in whole pixels to the nearest land within a window of 12 each way; 13 means none
    // was found. The mask must be complete before this is called.
    auto nearShore = [&](int x, int y) {
        int best = 13;
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx) {
                // Beyond the border the edge pixel is repeated, so open sea at the picture's edge
                // does not count as shore.
                const int px = std::clamp(x + dx, 0, kWidth - 1);
                const int py = std::clamp(y + dy, 0, kHeight - 1);
                if (!wet[py * kWidth + px]) {
                    best = std::min(best, static_cast<int>(std::hypot(dx, dy)));
                }
            }
        }
        return best;
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!wet[y * kWidth + x]) {
                continue;
            }
            // A pixel beside land gets 1/12 and is nearly the shallow colour; from 12 pixels out
            // it is fully deep.
            const float t = std::min(1.0f, nearShore(x, y) / 12.0f);
            // Sampled more coarsely across than down, which stretches the ripples sideways like
            // waves.
            const float ripple = fractalNoise(x / 25.0f, y / 8.0f, 9, 3);
            c.set(x, y, scale(mix(kSeaShallow, kSeaDeep, t), 0.94f + 0.12f * ripple));
        }
    }
    // Soft shore line: anti-aliased edges of the water drawn once more in ink.
    for (int y = 1; y < kHeight - 1; ++y) {
        // Leaves out the border pixels, so the four neighbours read below always exist.
        for (int x = 1; x < kWidth - 1; ++x) {
            const int here = wet[y * kWidth + x];
            // Inks the dry side of the shore, leaving the sea colour untouched.
            if (!here && (wet[y * kWidth + x - 1] || wet[y * kWidth + x + 1] ||
                          wet[(y - 1) * kWidth + x] || wet[(y + 1) * kWidth + x])) {
                c.blend(x, y, Rgb{120, 96, 60}, 0.8f);
            }
        }
    }
    // Bridges the gap between the two sea outlines. Drawn after the shore ink, which would
    // otherwise cross it.
    c.line(project(28.98f, 41.0f), project(29.1f, 41.22f), 1.4f, kSeaShallow); // the Bosporus
    c.polyline(projected(kNile), 1.2f, kSeaShallow);
}

void compass(Canvas& c, Pt at) {
    const float r = 22;
    c.ring(at, r - 1.5f, r, kInk, 0.8f);
    // The needle reaches 28 pixels up and 24 down from the centre, past the ring both ways.
    c.polygon({{at.x, at.y - r - 6}, {at.x + 5, at.y}, {at.x, at.y + r + 2}, {at.x - 5, at.y}},
              kInk, 0.85f);
    c.polygon({{at.x - r - 2, at.y}, {at.x, at.y - 4}, {at.x + r + 2, at.y}, {at.x, at.y + 4}},
              kInk, 0.6f);
    // Red over the right half of the northern point; it must follow the dark needle it covers.
    c.polygon({{at.x, at.y - r - 6}, {at.x + 5, at.y}, {at.x, at.y}}, Rgb{200, 60, 40});
    // The letter is 8 pixels wide at this cell size, hence 4 to the left, and ends about 5 above
    // the needle's tip.
    drawText(c, "N", {at.x - 4, at.y - r - 22}, 1.6f, kInk);
}

void label(Canvas& c, std::string_view text, Pt at, float cell, Rgb colour) {
    const float w = textWidth(text, cell);
    const float h = kGlyphHeight * cell;
    // A pale plate behind the text, 3 pixels wider at each side and 2 higher above and below; at
    // 0.78 the map still shows through. It has to be drawn before the text.
    c.rect({at.x - 3, at.y - 2, at.x + w + 3, at.y + h + 2}, Rgb{246, 234, 200}, 0.78f);
    drawText(c, text, at, cell, colour);
}

void ports(Canvas& c) {
    // Rome, whence the ships sail, as a star; the ports as red seals.
    const Pt rome = project(12.5f, 41.9f);
    c.disc(rome, 5, Rgb{250, 220, 90});
    c.ring(rome, 5, 6.5f, kInk);
    drawText(c, "ROMA", {rome.x + 8, rome.y - 4}, 1.5f, kInk);
    for (const Port& p : kPorts) {
        const Pt at = project(p.lon, p.lat);
        // Three discs from large to small: a pale rim, the red seal, and a highlight towards the
        // upper left.
        c.disc(at, 5.5f, Rgb{255, 250, 235});
        c.disc(at, 4.0f, Rgb{176, 30, 24});
        c.disc({at.x - 1.2f, at.y - 1.2f}, 1.4f, Rgb{240, 120, 100});
        label(c, p.name, {at.x + p.dx, at.y + p.dy}, 1.5f, kInk);
    }
}

void frame(Canvas& c) {
    const Rgb outer{92, 58, 30}, inner{196, 160, 96};
    // Six nested outlines one pixel thick: 0, 1 and 5 dark, 2 to 4 light. The rectangles lie on
    // whole pixels, so their edges stay sharp.
    for (int i = 0; i < 6; ++i) {
        const Rgb col = i < 2 || i == 5 ? outer : inner;
        // Top, bottom, left and right in turn; for i = 2 the top strip covers row 2 from column 2
        // to 624. The corners are painted twice, which does not show as the colour is opaque.
        c.rect({static_cast<float>(i), static_cast<float>(i), kWidth - static_cast<float>(i),
                i + 1.0f},
               col);
        c.rect({static_cast<float>(i), kHeight - i - 1.0f, kWidth - static_cast<float>(i),
                kHeight - static_cast<float>(i)},
               col);
        c.rect({static_cast<float>(i), static_cast<float>(i), i + 1.0f,
                kHeight - static_cast<float>(i)},
               col);
        c.rect({kWidth - i - 1.0f, static_cast<float>(i), kWidth - static_cast<float>(i),
                kHeight - static_cast<float>(i)},
               col);
    }
}

void titles(Canvas& c) {
    const char* sea = "MARE NOSTRVM";
    const Pt at = project(17.5f, 34.6f);
    // Centred on its point by taking off half the text width; the other names start at theirs with
    // the upper left corner.
    drawStrokeText(c, sea, {at.x - textWidth(sea, 2.6f) / 2, at.y}, 2.6f, 1.1f, Rgb{200, 226, 240});
    drawText(c, "PONTVS EVXINVS", project(30.4f, 44.2f), 1.2f, Rgb{200, 226, 240});
    drawText(c, "AFRICA", project(4.0f, 32.0f), 2.0f, Rgb{120, 84, 44});
    drawText(c, "AEGYPTVS", project(26.0f, 27.0f), 2.0f, Rgb{120, 84, 44});
    drawText(c, "HISPANIA", project(-7.0f, 40.9f), 2.0f, Rgb{120, 84, 44});
    drawText(c, "GALLIA", project(1.5f, 46.4f), 2.0f, Rgb{120, 84, 44});
    drawText(c, "ITALIA", project(7.6f, 45.8f), 1.5f, Rgb{120, 84, 44});
    drawText(c, "GRAECIA", project(20.8f, 41.7f), 1.2f, Rgb{120, 84, 44});
    drawText(c, "ASIA", project(31.0f, 39.2f), 2.0f, Rgb{120, 84, 44});
}

} // namespace

// The frame comes last so that it covers whatever runs to the edge, and the ports follow the names
// so that their marks and plates stay on top.
Canvas drawMap() {
    Canvas c(kWidth, kHeight, kLand);
    landAndSea(c);
    titles(c);
    compass(c, {kWidth - 48.0f, kHeight - 62.0f});
    ports(c);
    frame(c);
    return c;
}

} // namespace pictures
