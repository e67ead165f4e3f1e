// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Icons.h"

#include "shell/tui/ColorMatch.h"

#include <array>
#include <cctype>

namespace marvola::tui {

namespace {

// The table is made by marvola_make_icons from the desktop's icon art.
template <std::size_t N> struct IconArt {
    std::string_view name;
    std::array<uint32_t, N> pixels;
};

#include <shell/tui/IconArt.inc>

// Built at compile time as views into kIconArt: names and pixels are not copied, so both tables
// must keep static storage.
constexpr auto kPictures = [] {
    std::array<IconPicture, std::size(kIconArt)> pictures{};
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i] = {kIconArt[i].name, kIconCols, kIconPixelRows, kIconArt[i].pixels.data()};
    return pictures;
}();

// Lays one pixel over an opaque background, channel by channel; the top byte of the result is 0.
// Adding 127 rounds to the nearest value: alpha 64, foreground 100 and background 50 give 15950 /
// 255 = 62.5, which becomes 63 where plain division would give 62.
uint32_t over(uint32_t argb, uint32_t background) {
    const uint32_t a = argb >> 24;
    auto ch = [&](int shift) {
        const uint32_t fg = (argb >> shift) & 0xFF;
        const uint32_t bg = (background >> shift) & 0xFF;
        return (fg * a + bg * (255 - a) + 127) / 255;
    };
    return ch(16) << 16 | ch(8) << 8 | ch(0);
}

struct Badge {
    std::string_view stem; // the name without its number, lower case
    std::string_view badge;
};

constexpr Badge kBadges[] = {
    {"adler", "SPQR"},                 // the legion's eagle
    {"herz", "♥♥"},    {"sack", "HS"}, // the sestertius sign
    {"urne", "Ur"},    {"sklave", "Sk"}, {"soldat", "Le"},
    {"stop", "!!"},    {"schiff", "Sc"}, {"karte", "Ka"},
};

} // namespace

// The name must match exactly, case included. The pointer leads into the static table and stays
// valid for the whole run.
const IconPicture* iconPicture(std::string_view name) {
    for (const auto& p : kPictures)
        if (p.name == name)
            return &p;
    return nullptr;
}

std::vector<std::vector<int>> iconColours(const IconPicture& picture, int colours, int background) {
    const uint32_t behind = paletteColour(background);
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(picture.pixelRows));
    for (int y = 0; y < picture.pixelRows; ++y)
        for (int x = 0; x < picture.cols; ++x) {
            const uint32_t p = picture.at(x, y);
            // Alpha below 64, about a quarter covered, counts as background; from 64 on the pixel
            // is blended first and then matched to the palette.
            rows[static_cast<std::size_t>(y)].push_back(
                (p >> 24) < 64 ? background : nearestColour(over(p, behind), colours));
        }
    return rows;
}

// Only the letters count, in lower case: "Herz2" becomes "herz" and finds its badge, while "Turm1"
// is not in the table and gives "Tu". A name without letters gives an empty badge, one with a
// single letter just that letter.
std::string iconBadge(std::string_view name) {
    std::string stem;
    for (char ch : name)
        if (std::isalpha(static_cast<unsigned char>(ch)))
            stem.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    if (stem.empty())
        return {};
    for (const auto& b : kBadges)
        if (stem == b.stem)
            return std::string(b.badge);
    std::string two = stem.substr(0, 2);
    two[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(two[0])));
    return two;
}

} // namespace marvola::tui
