// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/BitmapSource.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <istream>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace marvola::bitmap {
namespace {

// Supplies a bitmap's bytes from two kinds of source behind one interface: a stream read by
// seeking, or a regular file read by position. Both check a requested range against the known size
// before reading, then fill the caller's memory in bounded pieces and fail when the bytes run out
// early. 8-bit rows can go straight into the picture, top row first; the stream does this for
// unpadded rows alone and otherwise leaves the work to readAt. A stream's size has to be asked
// before its first read, because until then no range fits.
bool fits(int64_t fileSize, int64_t offset, int64_t count) {
    // Subtracting instead of adding offset and count keeps large values from overflowing. With a
    // size of 100 and offset 90, a count of 10 fits and 11 does not; a negative size admits
    // nothing.
    return offset >= 0 && count >= 0 && offset <= fileSize && fileSize - offset >= count;
}

class StreamSource : public ByteSource {
  public:
    explicit StreamSource(std::istream& in) : in_(in) {}

    int64_t size() override {
        in_.seekg(0, std::ios::end);
        const auto end = static_cast<int64_t>(in_.tellg());
        size_ = in_ ? end : -1;
        return size_;
    }

    bool readAt(int64_t offset, uint8_t* out, int64_t count) override {
        if (!fits(size_, offset, count)) {
            return false;
        }
        // An earlier read that ran short leaves the fail state set, and seekg would then do
        // nothing.
        in_.clear();
        in_.seekg(offset);
        return readPieces(out, count);
    }

    // Unpadded rows need no copy: each piece of whole rows goes straight into
    // place, where a bottom-up piece has its rows turned round while they are
    // still in the cache.
    std::optional<bool> readRows8(const RowLayout& rows, std::vector<uint8_t>& kept) override {
        // No value means "not handled here": kept is still untouched, so the caller can fetch the
        // rows another way.
        if (rows.rowSize != rows.width || !fits(size_, rows.offset, rows.rowSize * rows.height)) {
            return std::nullopt;
        }
        kept.resize(static_cast<std::size_t>(rows.width * rows.height));
        uint8_t* out = kept.data();
        const int64_t width = rows.width;
        // Whole rows per piece: a width of 1000 gives 16 rows, or 16000 bytes. A row wider than
        // kPiece gives 0, raised to 1, and readPieces splits it.
        const int64_t perPiece = std::max<int64_t>(1, kPiece / width);
        in_.clear();
        in_.seekg(rows.offset);
        std::vector<uint8_t> spare(static_cast<std::size_t>(rows.bottomUp ? width : 0));
        for (int64_t stored = 0; stored < rows.height; stored += perPiece) {
            const int64_t count = std::min(perPiece, rows.height - stored);
            // Bottom-up pieces fill the picture from its end. With 100 rows and 16 per piece, the
            // first piece lands at row 84 and the last, of 4 rows, at row 0.
            const int64_t firstKept = rows.bottomUp ? rows.height - stored - count : stored;
            uint8_t* block = out + firstKept * width;
            if (!readPieces(block, count * width)) {
                return false;
            }
            // Within a piece the rows are still in stored order, so they are swapped from the
            // outside in. Of 5 rows, 0 and 4 change places, then 1 and 3; the middle one already
            // lies right.
            for (int64_t i = 0; rows.bottomUp && i < count / 2; ++i) {
                uint8_t* a = block + i * width;
                uint8_t* b = block + (count - 1 - i) * width;
                std::memcpy(spare.data(), a, static_cast<std::size_t>(width));
                std::memcpy(a, b, static_cast<std::size_t>(width));
                std::memcpy(b, spare.data(), static_cast<std::size_t>(width));
            }
        }
        return true;
    }

  private:
    bool readPieces(uint8_t* out, int64_t count) {
        while (count > 0) {
            const int64_t piece = std::min(count, kPiece);
            in_.read(reinterpret_cast<char*>(out), piece);
            if (in_.gcount() != piece) {
                return false;
            }
            out += piece;
            count -= piece;
        }
        return true;
    }

    std::istream& in_;
    int64_t size_ = -1;
};

// A file read by position. Its 8-bit rows are gathered in one system call for
// many pieces, each piece landing where its row is kept, so the pixels are
// neither copied nor turned round after reading.
class FileSource : public ByteSource {
  public:
    // Takes over the descriptor, which the destructor closes; a copy would close it a second time,
    // hence none is allowed.
    FileSource(int fd, int64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    int64_t size() override { return size_; }

    bool readAt(int64_t offset, uint8_t* out, int64_t count) override {
        if (!fits(size_, offset, count)) {
            return false;
        }
        // pread may deliver less than asked, so the loop goes on from where it stopped. Zero means
        // the file ended early, for instance because it shrank after its size was taken.
        while (count > 0) {
            const ssize_t got = ::pread(fd_, out, static_cast<std::size_t>(std::min(count, kPiece)),
                                        static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            out += got;
            offset += got;
            count -= got;
        }
        return true;
    }

    std::optional<bool> readRows8(const RowLayout& rows, std::vector<uint8_t>& kept) override {
        // Too few bytes is a final failure here, not a missing shortcut, so the answer is false
        // and not an empty optional.
        if (!fits(size_, rows.offset, rows.rowSize * rows.height)) {
            return false;
        }
        kept.resize(static_cast<std::size_t>(rows.width * rows.height));
        uint8_t* out = kept.data();
        const int64_t padding = rows.rowSize - rows.width;
        // A row of 40000 bytes needs 3 pieces, and a fourth if it is padded. With an IOV_MAX of
        // 1024 that makes batches of 256 rows.
        const int64_t piecesPerRow = (rows.width + kPiece - 1) / kPiece + (padding > 0 ? 1 : 0);
        const auto batch = static_cast<std::size_t>(std::max<int64_t>(1, IOV_MAX / piecesPerRow));
        std::vector<iovec> pieces;
        pieces.reserve(batch * static_cast<std::size_t>(piecesPerRow));
        int64_t at = rows.offset;
        for (int64_t stored = 0; stored < rows.height;) {
            pieces.clear();
            for (std::size_t n = 0; n < batch && stored < rows.height; ++n, ++stored) {
                const int64_t kept = rows.bottomUp ? rows.height - 1 - stored : stored;
                uint8_t* row = out + kept * rows.width;
                for (int64_t done = 0; done < rows.width; done += kPiece) {
                    pieces.push_back({row + done, static_cast<std::size_t>(
                                                      std::min(kPiece, rows.width - done))});
                }
                // The file is read without gaps, so the padding needs a target too, or the next
                // row would start too early. Every row overwrites the same few bytes, which are
                // not looked at.
                if (padding > 0) {
                    pieces.push_back({padding_, static_cast<std::size_t>(padding)});
                }
            }
            // gather moves at forward by what it read, so the next batch carries on right behind
            // this one.
            if (!gather(pieces, at)) {
                return false;
            }
        }
        return true;
    }

  private:
    // Fills the pieces from offset at on, picking up after a short read.
    bool gather(std::vector<iovec>& pieces, int64_t& at) {
        std::size_t first = 0;
        while (first < pieces.size()) {
#ifdef __EMSCRIPTEN__
            // Emscripten's preadv reads every piece from the same offset.
            const ssize_t got = ::pread(fd_, pieces[first].iov_base, pieces[first].iov_len, at);
#else
            const ssize_t got =
                ::preadv(fd_, pieces.data() + first, static_cast<int>(pieces.size() - first), at);
#endif
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return false;
            }
            at += got;
            auto left = static_cast<std::size_t>(got);
            // Skips the pieces that are full and shortens the one cut off. After 150 bytes for two
            // pieces of 100, the first is done and the second resumes 50 bytes in with 50 to go.
            while (first < pieces.size() && left >= pieces[first].iov_len) {
                left -= pieces[first++].iov_len;
            }
            if (left > 0) {
                pieces[first].iov_base = static_cast<uint8_t*>(pieces[first].iov_base) + left;
                pieces[first].iov_len -= left;
            }
        }
        return true;
    }

    int fd_;
    int64_t size_;
    // Shared target for the padding of each row; rowSize may exceed width by no more than its
    // length.
    uint8_t padding_[4] = {};
};

} // namespace

// Only a reference is kept, so the stream must outlive the source.
std::unique_ptr<ByteSource> streamSource(std::istream& in) {
    return std::make_unique<StreamSource>(in);
}

std::unique_ptr<ByteSource> fileSource(const std::filesystem::path& fileName) {
    // Opening must not wait for a FIFO's writer nor take a terminal; what is
    // opened is only read when it turns out to be a regular file.
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info {};
    // The check asks the open descriptor, not the name, so it judges the very file that will be
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    // Until the FileSource exists nobody owns the descriptor, so a failed allocation has to close
    // it here.
    try {
        return std::make_unique<FileSource>(fd, static_cast<int64_t>(info.st_size));
    } catch (...) {
        ::close(fd);
        throw;
    }
}

} // namespace marvola::bitmap
