// SPDX-License-Identifier: GPL-3.0-or-later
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

// Pictures beyond this many pixels are refused before anything is allocated
// for them: sixteen times the largest picture the game ships (the title
// picture, 589 x 438), so a picture redrawn larger still fits.
inline constexpr int64_t kMaxBitmapPixels = 4 * 1024 * 1024;

struct BitmapResult {
    std::optional<ui::Picture> picture;
    std::string_view error; // one of the three texts above when there is no picture

    bool ok() const { return picture.has_value(); }
};

// Bytes per stored row: rows are padded to whole 32-bit words.
int64_t dibRowSize(int64_t width, int bitCount);

// The file with the given name, opened as it is given (the caller looks it up
// with findDataFile). Only a regular file is read; anything else (a folder, a
// FIFO, a device) cannot be opened. Never reads beyond the file's end: a file
// that ends before its header, colour table or pixels are complete, a
// compressed or deeper picture, absurd sizes and a picture for which memory
// runs out all give kBitmapCannotCreate. Nothing is thrown.
BitmapResult loadBitmapFile(const std::filesystem::path& fileName) noexcept;

// The same checks and the same outcome without reading the pixels: the
// picture has its size and colours but no indices.
BitmapResult probeBitmapFile(const std::filesystem::path& fileName) noexcept;

// The same as loadBitmapFile for a stream positioned anywhere; the file is
// taken to start at the stream's beginning. A stream that fails at once reads
// as a file that cannot be opened, one that throws later as a damaged file.
BitmapResult readBitmap(std::istream& in) noexcept;

} // namespace marvola
