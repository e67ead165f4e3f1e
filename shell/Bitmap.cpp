/*
 * Turns an uncompressed Windows bitmap with 1, 4 or 8 bits per pixel into a picture of 32-bit
 * colours, top row first. loadBitmapFile opens the file and hands the stream to readBitmap, which
 * checks the headers, reads the colour table and then the pixels, and looks each pixel up in the
 * table. Every read goes through readAt, which compares offset and size with the file's length.
 * Sizes are checked before memory is reserved for them, so the order of the steps matters. A
 * failure returns a text and no picture.
 */
#include "shell/Bitmap.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <vector>

namespace marvola {
namespace {

constexpr int64_t kFileHeaderSize = 14;
constexpr int64_t kInfoHeaderSize = 40;
constexpr int64_t kChunk = 16384; // the pixels are read in pieces of at most this size

BitmapResult failure(std::string_view text) {
    return {std::nullopt, text};
}

// Put together byte by byte, so the result does not depend on the machine's byte order or on
// alignment: 28 00 00 00 in hex gives 40.
uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}
uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Reads exactly size bytes at offset; false when the file has fewer.
bool readAt(std::istream& in, int64_t fileSize, int64_t offset, uint8_t* out, int64_t size) {
    // Subtracting from fileSize, instead of adding offset and size, cannot overflow once offset is
    // known to lie within the file.
    if (offset < 0 || size < 0 || offset > fileSize || fileSize - offset < size) {
        return false;
    }
    // A seek does nothing on a stream whose fail state is still set from earlier.
    in.clear();
    in.seekg(offset);
    while (size > 0) {
        const int64_t piece = std::min(size, kChunk);
        in.read(reinterpret_cast<char*>(out), piece);
        if (in.gcount() != piece) {
            return false;
        }
        out += piece;
        size -= piece;
    }
    return true;
}

struct DibHeader {
    int32_t width = 0;
    int32_t height = 0; // negative: rows stored top row first
    int bitCount = 0;
    uint32_t compression = 0;
};

// Offsets count from the start of the info header. The casts to signed types bring back a negative
// height.
DibHeader parseHeader(const uint8_t* h) {
    return {static_cast<int32_t>(le32(h + 4)), static_cast<int32_t>(le32(h + 8)), le16(h + 14),
            le32(h + 16)};
}

// The leftmost pixel sits in the highest bits. With 1 bit, x = 10 is byte 1 shifted right by 5;
// with 4 bits, x = 3 is the low half of byte 1.
uint8_t pixelIndex(const uint8_t* row, int x, int bitCount) {
    switch (bitCount) {
    case 1:
        return (row[x / 8] >> (7 - x % 8)) & 0x1;
    case 4:
        return (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
    default:
        return row[x];
    }
}

} // namespace

// Rows are padded to whole groups of 4 bytes: 10 pixels of 4 bits are 40 bits, (40 + 31) / 32 = 2
// groups, so 8 bytes.
int64_t dibRowSize(int64_t width, int bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

BitmapResult readBitmap(std::istream& in) {
    if (!in) {
        return failure(kBitmapCannotOpen);
    }
    in.seekg(0, std::ios::end);
    const int64_t fileSize = static_cast<int64_t>(in.tellg());
    if (!in || fileSize < 0) {
        return failure(kBitmapCannotCreate);
    }

    std::array<uint8_t, kInfoHeaderSize> header{};
    // Only the size field is read first, so that a short file with another header type is reported
    // as such and not as damaged.
    if (!readAt(in, fileSize, kFileHeaderSize, header.data(), 4)) {
        return failure(kBitmapCannotCreate);
    }
    if (le32(header.data()) != kInfoHeaderSize) {
        return failure(kBitmapNotWindows30);
    }
    if (!readAt(in, fileSize, kFileHeaderSize, header.data(), kInfoHeaderSize)) {
        return failure(kBitmapCannotCreate);
    }
    const DibHeader dib = parseHeader(header.data());
    const int bits = dib.bitCount;
    if ((bits != 1 && bits != 4 && bits != 8) || dib.compression != 0) {
        return failure(kBitmapCannotCreate);
    }
    const int64_t width = dib.width;
    // Widened before the sign is changed, because the smallest 32-bit value has no positive
    // counterpart.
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
    if (!readAt(in, fileSize, tableOffset, table.data(), colours * 4)) {
        return failure(kBitmapCannotCreate);
    }
    std::array<uint32_t, 256> palette{};
    for (int64_t i = 0; i < colours; ++i) {
        const uint8_t* e = &table[static_cast<std::size_t>(i * 4)]; // blue, green, red, reserved
        // Stored as 0x00RRGGBB: the bytes 00 80 FF 00 become 0xFF8000.
        palette[static_cast<std::size_t>(i)] = uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
    }

    const int64_t rowSize = dibRowSize(width, bits);
    const int64_t imageSize = rowSize * height;
    const int64_t pixelOffset = tableOffset + colours * 4;
    if (fileSize - pixelOffset < imageSize) {
        return failure(kBitmapCannotCreate); // before allocating for a file that lies
    }
    std::vector<uint8_t> data(static_cast<std::size_t>(imageSize));
    if (!readAt(in, fileSize, pixelOffset, data.data(), imageSize)) {
        return failure(kBitmapCannotCreate);
    }

    ui::Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<std::size_t>(width * height));
    const bool bottomUp = dib.height > 0;
    for (int64_t y = 0; y < height; ++y) {
        // In a bottom-up file of height 3, output row 0 comes from stored row 2.
        const int64_t stored = bottomUp ? height - 1 - y : y;
        const uint8_t* row = &data[static_cast<std::size_t>(stored * rowSize)];
        uint32_t* out = &picture.pixels[static_cast<std::size_t>(y * width)];
        for (int x = 0; x < picture.width; ++x) {
            out[x] = palette[pixelIndex(row, x, bits)];
        }
    }
    return {std::move(picture), {}};
}

BitmapResult loadBitmapFile(const std::filesystem::path& fileName) {
    std::error_code ec;
    // Checked first because some platforms let a directory be opened as a stream. The error code
    // form does not throw.
    if (std::filesystem::is_directory(fileName, ec)) {
        return failure(kBitmapCannotOpen);
    }
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
        return failure(kBitmapCannotOpen);
    }
    return readBitmap(in);
}

} // namespace marvola
