#include "shell/tui/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace marvola::tui {

PictureCells fitPicture(int windowWidth, int windowHeight, int maxCols, int maxRows) {
    if (windowWidth <= 0 || windowHeight <= 0 || maxCols <= 0 || maxRows <= 0)
        return {};
    const double scale =
        std::min({1.0, static_cast<double>(maxCols) / windowWidth, 2.0 * maxRows / windowHeight});
    PictureCells cells;
    cells.cols = std::clamp(static_cast<int>(std::lround(windowWidth * scale)), 1, maxCols);
    cells.rows = std::clamp(static_cast<int>(std::lround(windowHeight * scale / 2.0)), 1, maxRows);
    return cells;
}

namespace {

// How much of each source pixel along one axis falls into each target pixel:
// target i covers [i * n / m, (i + 1) * n / m) of the source.
struct Span {
    int first = 0;
    std::vector<double> weights; // for source pixels first, first + 1, ...
};

std::vector<Span> spans(int source, int target) {
    std::vector<Span> out(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
        const double lo = i * step;
        const double hi = (i + 1) * step;
        Span& s = out[static_cast<std::size_t>(i)];
        s.first = std::min(source - 1, static_cast<int>(lo));
        for (int p = s.first; p < source && p < hi; ++p) {
            const double w = std::min(hi, p + 1.0) - std::max(lo, static_cast<double>(p));
            if (w > 0)
                s.weights.push_back(w);
            else if (s.weights.empty())
                ++s.first;
        }
    }
    return out;
}

} // namespace

ShrunkPicture shrinkWindow(const ui::Picture* picture, int windowWidth, int windowHeight, int width,
                           int height, uint32_t background) {
    ShrunkPicture out;
    if (width <= 0 || height <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return out;
    background &= 0xFFFFFFu;
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                      background);

    const int pw = picture != nullptr ? std::max(0, picture->width) : 0;
    const int ph = picture != nullptr ? std::max(0, picture->height) : 0;
    const std::size_t have = picture != nullptr ? picture->indices.size() : 0;
    auto at = [&](int x, int y) -> uint32_t {
        if (x >= pw || y >= ph)
            return background;
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(pw) +
                              static_cast<std::size_t>(x);
        return i < have ? picture->pixel(x, y) : background;
    };

    const auto xs = spans(windowWidth, width);
    const auto ys = spans(windowHeight, height);
    for (int ty = 0; ty < height; ++ty) {
        const Span& sy = ys[static_cast<std::size_t>(ty)];
        for (int tx = 0; tx < width; ++tx) {
            const Span& sx = xs[static_cast<std::size_t>(tx)];
            std::array<double, 3> sum{};
            double total = 0;
            for (std::size_t j = 0; j < sy.weights.size(); ++j)
                for (std::size_t i = 0; i < sx.weights.size(); ++i) {
                    const double w = sy.weights[j] * sx.weights[i];
                    const uint32_t p =
                        at(sx.first + static_cast<int>(i), sy.first + static_cast<int>(j));
                    sum[0] += w * ((p >> 16) & 0xFF);
                    sum[1] += w * ((p >> 8) & 0xFF);
                    sum[2] += w * (p & 0xFF);
                    total += w;
                }
            if (total <= 0)
                continue;
            auto channel = [&](int c) {
                return static_cast<uint32_t>(
                    std::clamp(std::lround(sum[static_cast<std::size_t>(c)] / total), 0L, 255L));
            };
            out.pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(tx)] =
                (channel(0) << 16) | (channel(1) << 8) | channel(2);
        }
    }
    return out;
}

} // namespace marvola::tui
