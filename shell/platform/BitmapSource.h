// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <vector>

// Where the bitmap reader gets its bytes: any stream, or a file opened for
// positional reads that can put each stored row straight into its place.
namespace marvola::bitmap {

// The pixels are taken from the file in pieces of at most this size.
inline constexpr int64_t kPiece = 16384;

// Where the 8-bit rows go: height rows of width bytes, kept top row first,
// stored rowSize bytes apart from offset on, bottom row first when bottomUp.
struct RowLayout {
    int64_t offset = 0;
    int64_t rowSize = 0;
    int64_t width = 0;
    int64_t height = 0;
    bool bottomUp = false;
};

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // The file's size in bytes; negative when it cannot be told.
    virtual int64_t size() = 0;
    // Exactly count bytes at offset, in pieces of at most kPiece; false when
    // the file has fewer.
    virtual bool readAt(int64_t offset, uint8_t* out, int64_t count) = 0;
    // The rows of an 8-bit picture straight into out, which it sizes; nothing,
    // and out left alone, when this source has no quicker way than readAt.
    virtual std::optional<bool> readRows8(const RowLayout& rows, std::vector<uint8_t>& out) = 0;
};

std::unique_ptr<ByteSource> streamSource(std::istream& in);

// Nothing when the file cannot be opened or is no regular file (a folder, a
// FIFO, a device).
std::unique_ptr<ByteSource> fileSource(const std::filesystem::path& fileName);

} // namespace marvola::bitmap
