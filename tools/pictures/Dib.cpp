// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Dib.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace pictures {
namespace {

// Turns a float canvas into a palette bitmap. medianCut gathers the pixels into coarse colour bins
// and splits them into boxes whose means become the palette; writeDib8 then matches each pixel to
// its nearest entry, passing part of the error on to pixels not yet visited. Headers, palette and
// rows are built up in one string and written in one go, so the sizes in the header must agree
// with what is appended after it.
struct Colour {
    int r, g, b;
};

// The key decides where a bin is sorted and cut, while the sums keep the full 8-bit values, so
// that palette entries are true means and not bin corners.
struct Bin {
    int key; // 5 bits per channel
    int64_t count;
    int64_t r, g, b;
};

int channel(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

std::vector<Colour> medianCut(const Canvas& c, int wanted) {
    std::vector<Bin> bins(32768);
    for (int i = 0; i < 32768; ++i) {
        bins[i] = {i, 0, 0, 0, 0};
    }
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            const Rgb p = c.at(x, y);
            const int r = channel(p.r), g = channel(p.g), b = channel(p.b);
            // The top five bits of each channel form the index: 200, 100, 50 become 25, 12, 6 and
            // the key 25990.
            Bin& bin = bins[(r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)];
            ++bin.count;
            bin.r += r;
            bin.g += g;
            bin.b += b;
        }
    }
    // With the empty bins gone every bin left holds a pixel, so the means below never divide by
    // zero for a box that has bins.
    std::erase_if(bins, [](const Bin& b) { return b.count == 0; });

    struct Range {
        std::size_t begin, end;
    };
    auto component = [](const Bin& b, int axis) { return (b.key >> (10 - 5 * axis)) & 31; };
    auto spread = [&](Range r, int& axis) {
        int best = -1;
        for (int a = 0; a < 3; ++a) {
            int lo = 31, hi = 0;
            for (std::size_t i = r.begin; i < r.end; ++i) {
                lo = std::min(lo, component(bins[i], a));
                hi = std::max(hi, component(bins[i], a));
            }
            // Strictly greater, so on a tie the earlier axis wins: red, then green, then blue.
            if (hi - lo > best) {
                best = hi - lo;
                axis = a;
            }
        }
        return best;
    };
    auto weight = [&](Range r) {
        int64_t n = 0;
        for (std::size_t i = r.begin; i < r.end; ++i) {
            n += bins[i].count;
        }
        return n;
    };

    std::vector<Range> boxes{{0, bins.size()}};
    while (static_cast<int>(boxes.size()) < wanted) {
        // Split the box with the most pixels times its widest extent.
        int chosen = -1, axis = 0;
        double score = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            int a = 0;
            const int s = spread(boxes[i], a);
            if (s <= 0 || boxes[i].end - boxes[i].begin < 2) {
                continue;
            }
            // The square root tempers the pixel count: 10000 pixels with a spread of 4 score 400,
            // 100 pixels with a spread of 31 score 310. A large flat sky thus does not take up the
            // whole palette.
            const double v = std::sqrt(static_cast<double>(weight(boxes[i]))) * s;
            if (v > score) {
                score = v;
                chosen = static_cast<int>(i);
                axis = a;
            }
        }
        // No box can be split further: the picture has fewer distinct bins than colours wanted.
        if (chosen < 0) {
            break;
        }
        const Range r = boxes[chosen];
        // Sorts within this box alone; the index ranges of the other boxes stay valid.
        std::sort(bins.begin() + r.begin, bins.begin() + r.end, [&](const Bin& a, const Bin& b) {
            return component(a, axis) < component(b, axis);
        });
        const int64_t half = weight(r) / 2;
        int64_t seen = 0;
        std::size_t cut = r.begin + 1;
        // Stops one bin short of the end so that both halves keep at least one: counts 1, 1, 10
        // are cut before the third bin, though half the weight is not yet reached.
        for (std::size_t i = r.begin; i + 1 < r.end; ++i) {
            seen += bins[i].count;
            cut = i + 1;
            if (seen >= half) {
                break;
            }
        }
        boxes[chosen] = {r.begin, cut};
        boxes.push_back({cut, r.end});
    }

    std::vector<Colour> palette;
    for (const Range& r : boxes) {
        int64_t n = 0, sr = 0, sg = 0, sb = 0;
        for (std::size_t i = r.begin; i < r.end; ++i) {
            n += bins[i].count;
            sr += bins[i].r;
            sg += bins[i].g;
            sb += bins[i].b;
        }
        palette.push_back(
            {static_cast<int>(sr / n), static_cast<int>(sg / n), static_cast<int>(sb / n)});
    }
    // Unused entries are black, since the file always carries 256.
    palette.resize(256, Colour{0, 0, 0});
    return palette;
}

int nearest(const std::vector<Colour>& palette, float r, float g, float b) {
    int best = 0;
    float bestDistance = 1e30f;
    for (int i = 0; i < static_cast<int>(palette.size()); ++i) {
        const float dr = r - palette[i].r, dg = g - palette[i].g, db = b - palette[i].b;
        // Weighted squared distance, with green counting most and blue least. On a tie the lower
        // index wins, so padding never displaces an equal colour before it.
        const float d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void put(std::string& s, uint32_t v, int bytes) {
    // Lowest byte first, as the bitmap format requires whatever the host's byte order.
    for (int i = 0; i < bytes; ++i) {
        s += static_cast<char>(v >> (8 * i));
    }
}

} // namespace

bool writeDib8(const Canvas& c, const std::string& path) {
    const std::vector<Colour> palette = medianCut(c, 256);
    const int w = c.width(), h = c.height();

    // Error diffusion at reduced strength: smooth skies without grainy letters.
    constexpr float kStrength = 0.6f;
    // A working copy takes the diffused error; its values may leave 0..255, which nearest accepts.
    std::vector<Rgb> work(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            work[y * w + x] = c.at(x, y);
        }
    }
    std::vector<uint8_t> index(work.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb p = work[y * w + x];
            const int i = nearest(palette, p.r, p.g, p.b);
            index[y * w + x] = static_cast<uint8_t>(i);
            const Rgb err{(p.r - palette[i].r) * kStrength, (p.g - palette[i].g) * kStrength,
                          (p.b - palette[i].b) * kStrength};
            auto spread = [&](int dx, int dy, float f) {
                // Error that would fall off the sides or the bottom is dropped. dy is 0 or 1, so
                // the top needs no check.
                if (x + dx < 0 || x + dx >= w || y + dy >= h) {
                    return;
                }
                Rgb& q = work[(y + dy) * w + x + dx];
                q = {q.r + err.r * f, q.g + err.g * f, q.b + err.b * f};
            };
            // The four shares add up to 16/16, so inside the picture 0.6 of the error is passed
            // on, always to pixels this scan has still to reach.
            spread(1, 0, 7 / 16.0f);
            spread(-1, 1, 3 / 16.0f);
            spread(0, 1, 5 / 16.0f);
            spread(1, 1, 1 / 16.0f);
        }
    }

    // Rows are padded to a multiple of four bytes: a width of 627 takes 628.
    const uint32_t rowSize = (static_cast<uint32_t>(w) * 8 + 31) / 32 * 4;
    // File header, info header and palette of four bytes an entry: the pixels start at byte 1078.
    const uint32_t offset = 14 + 40 + 256 * 4;
    std::string out;
    out += "BM";
    put(out, offset + rowSize * h, 4);
    put(out, 0, 4);
    put(out, offset, 4);
    put(out, 40, 4);
    put(out, static_cast<uint32_t>(w), 4);
    // A positive height declares the rows bottom-up, which the loop writing them must match.
    put(out, static_cast<uint32_t>(h), 4);
    put(out, 1, 2);
    put(out, 8, 2);
    put(out, 0, 4); // uncompressed
    put(out, rowSize * h, 4);
    put(out, 2835, 4); // 72 dots per inch
    put(out, 2835, 4);
    put(out, 256, 4);
    put(out, 0, 4);
    for (const Colour& p : palette) {
        // Palette entries are stored blue, green, red and a zero byte.
        out += static_cast<char>(p.b);
        out += static_cast<char>(p.g);
        out += static_cast<char>(p.r);
        out += '\0';
    }
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            out += static_cast<char>(index[y * w + x]);
        }
        out.append(rowSize - w, '\0');
    }
    // Binary mode, or some platforms would expand bytes that look like line ends.
    std::ofstream file(path, std::ios::binary);
    file << out;
    // Flushing first brings a late write error into the result; a failed open shows here too.
    return static_cast<bool>(file.flush());
}

} // namespace pictures
