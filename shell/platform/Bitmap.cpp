// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/Bitmap.h"

#include "shell/platform/BitmapSource.h"

#include <algorithm>
#include <array>
#include <istream>
#include <vector>

namespace marvola {
namespace {

constexpr int64_t kFileHeaderSize = 14;
constexpr int64_t kInfoHeaderSize = 40;

BitmapResult failure(std::string_view text) {
    return {std::nullopt, text};
}

uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

struct DibHeader {
    int32_t width = 0;
    int32_t height = 0; // negative: rows stored top row first
    int bitCount = 0;
    uint32_t compression = 0;
};

DibHeader parseHeader(const uint8_t* h) {
    return {static_cast<int32_t>(le32(h + 4)), static_cast<int32_t>(le32(h + 8)), le16(h + 14),
            le32(h + 16)};
}

// Appends one index per pixel of a stored row of 1, 4 or 8 bits per pixel, the
// leftmost pixel in the high bits of a byte.
void appendRow(const uint8_t* row, int64_t width, int bitCount, std::vector<uint8_t>& out) {
    if (bitCount == 8) {
        out.insert(out.end(), row, row + width);
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(width));
    uint8_t* dest = out.data() + at;
    if (bitCount == 1) {
        for (int64_t x = 0; x < width; ++x) {
            dest[x] = (row[x / 8] >> (7 - x % 8)) & 0x1;
        }
    } else {
        for (int64_t x = 0; x < width; ++x) {
            dest[x] = (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
        }
    }
}

// Reads the stored rows at pixelOffset into picture.indices, top row first.
// The caller has made sure the file holds them all.
bool readPixels(bitmap::ByteSource& source, int64_t pixelOffset, const DibHeader& dib,
                int64_t width, int64_t height, ui::Picture& picture) {
    const int bits = dib.bitCount;
    const int64_t rowSize = dibRowSize(width, bits);
    const bool bottomUp = dib.height > 0;
    std::vector<uint8_t>& indices = picture.indices;
    if (bits == 8) {
        const std::optional<bool> done =
            source.readRows8({pixelOffset, rowSize, width, height, bottomUp}, indices);
        if (done) {
            return *done;
        }
    }
    // Otherwise the pieces of whole rows are read in the order their rows are
    // kept, from the end for a bottom-up picture, each into a buffer that stays
    // in the cache, and their rows appended: the indices are not filled with
    // zeros as a whole first.
    const int64_t rowsPerPiece = std::max<int64_t>(1, bitmap::kPiece / rowSize);
    indices.reserve(static_cast<std::size_t>(width * height));
    std::vector<uint8_t> piece(static_cast<std::size_t>(std::min(rowsPerPiece, height) * rowSize));
    for (int64_t kept = 0; kept < height; kept += rowsPerPiece) {
        const int64_t count = std::min(rowsPerPiece, height - kept);
        const int64_t firstStored = bottomUp ? height - kept - count : kept;
        if (!source.readAt(pixelOffset + firstStored * rowSize, piece.data(), count * rowSize)) {
            return false;
        }
        for (int64_t r = 0; r < count; ++r) {
            appendRow(piece.data() + (bottomUp ? count - 1 - r : r) * rowSize, width, bits,
                      indices);
        }
    }
    return true;
}

BitmapResult decode(bitmap::ByteSource& source, bool withPixels) {
    const int64_t fileSize = source.size();
    if (fileSize < 0) {
        return failure(kBitmapCannotCreate);
    }

    std::array<uint8_t, kInfoHeaderSize> header{};
    if (!source.readAt(kFileHeaderSize, header.data(), 4)) {
        return failure(kBitmapCannotCreate);
    }
    if (le32(header.data()) != kInfoHeaderSize) {
        return failure(kBitmapNotWindows30);
    }
    if (!source.readAt(kFileHeaderSize, header.data(), kInfoHeaderSize)) {
        return failure(kBitmapCannotCreate);
    }
    const DibHeader dib = parseHeader(header.data());
    const int bits = dib.bitCount;
    if ((bits != 1 && bits != 4 && bits != 8) || dib.compression != 0) {
        return failure(kBitmapCannotCreate);
    }
    const int64_t width = dib.width;
    const int64_t height = dib.height < 0 ? -int64_t{dib.height} : dib.height;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 ||
        width * height > kMaxBitmapPixels) {
        return failure(kBitmapCannotCreate);
    }

    // The colour table has exactly one entry per possible pixel value; the pixels
    // follow right after it.
    const int64_t colours = int64_t{1} << bits;
    std::vector<uint8_t> table(static_cast<std::size_t>(colours * 4));
    const int64_t tableOffset = kFileHeaderSize + kInfoHeaderSize;
    if (!source.readAt(tableOffset, table.data(), colours * 4)) {
        return failure(kBitmapCannotCreate);
    }
    ui::Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.palette.resize(static_cast<std::size_t>(colours));
    for (int64_t i = 0; i < colours; ++i) {
        const uint8_t* e = &table[static_cast<std::size_t>(i * 4)]; // blue, green, red, reserved
        picture.palette[static_cast<std::size_t>(i)] =
            uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
    }

    const int64_t imageSize = dibRowSize(width, bits) * height;
    const int64_t pixelOffset = tableOffset + colours * 4;
    if (fileSize - pixelOffset < imageSize) {
        return failure(kBitmapCannotCreate); // before allocating for a file that lies
    }
    if (withPixels && !readPixels(source, pixelOffset, dib, width, height, picture)) {
        return failure(kBitmapCannotCreate);
    }
    return {std::move(picture), {}};
}

// A picture the memory does not hold is as unreadable as a damaged file:
// the game shows its error box and goes on.
BitmapResult decodeFile(const std::filesystem::path& fileName, bool withPixels) noexcept {
    try {
        const auto source = bitmap::fileSource(fileName);
        if (source == nullptr) {
            return failure(kBitmapCannotOpen);
        }
        return decode(*source, withPixels);
    } catch (...) {
        return failure(kBitmapCannotCreate);
    }
}

} // namespace

int64_t dibRowSize(int64_t width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

BitmapResult readBitmap(std::istream& in) noexcept {
    if (!in) {
        return failure(kBitmapCannotOpen);
    }
    try {
        const auto source = bitmap::streamSource(in);
        return decode(*source, true);
    } catch (...) {
        return failure(kBitmapCannotCreate);
    }
}

BitmapResult loadBitmapFile(const std::filesystem::path& fileName) noexcept {
    return decodeFile(fileName, true);
}

BitmapResult probeBitmapFile(const std::filesystem::path& fileName) noexcept {
    return decodeFile(fileName, false);
}

} // namespace marvola
