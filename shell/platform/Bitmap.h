#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "ui/Picture.h"

// Reading the picture files: Windows 3.0 device-independent bitmaps (info header
// of 40 bytes) of 1, 4 or 8 bits per pixel, uncompressed.
namespace marvola {

inline constexpr std::string_view kBitmapCannotOpen = "Cannot open bitmap file";
inline constexpr std::string_view kBitmapNotWindows30 = "Not a Windows 3.0 bitmap file";
inline constexpr std::string_view kBitmapCannotCreate =
    "Unable to create Windows 3.0 bitmap from file";

// Pictures beyond this many pixels are refused rather than allocated.
inline constexpr int64_t kMaxBitmapPixels = 16 * 1024 * 1024;

struct BitmapResult {
    std::optional<ui::Picture> picture;
    std::string_view error; // one of the three texts above when there is no picture

    bool ok() const { return picture.has_value(); }
};

// Bytes per stored row: rows are padded to whole 32-bit words.
int64_t dibRowSize(int64_t width, int bitCount);

// The file with the given name, opened as it is given (the caller looks it up
// with findDataFile). Never reads beyond the file's end: a file that ends
// before its header, colour table or pixels are complete, a compressed or
// deeper picture and absurd sizes all give kBitmapCannotCreate.
BitmapResult loadBitmapFile(const std::filesystem::path& fileName);

// The same checks and the same outcome without reading the pixels: the
// picture has its size and colours but no indices.
BitmapResult probeBitmapFile(const std::filesystem::path& fileName);

// The same as loadBitmapFile for a stream positioned anywhere; the file is
// taken to start at the stream's beginning. A stream that fails at once reads
// as a file that cannot be opened.
BitmapResult readBitmap(std::istream& in);

} // namespace marvola
