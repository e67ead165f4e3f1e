// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/Bitmap.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <unistd.h>

#include "DibBuilder.h"

namespace marvola {
namespace {

using testing::makeDib;
using testing::put16;
using testing::put32;
using testing::testColour;
using testing::testIndex;

// A stream and a file are read in different ways; both must give the same.
BitmapResult decode(const std::string& bytes) {
    // Returns the result of the stream only; the file and the probe are checked against it here,
    // so a caller that looks at one result has tested all three routes.
    std::istringstream in(bytes);
    BitmapResult fromStream = readBitmap(in);
    // One path for the whole process, written anew by each call and removed again, so calls must
    // not overlap.
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("marvola-dib-" + std::to_string(::getpid()));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    const BitmapResult fromFile = loadBitmapFile(path);
    const BitmapResult probed = probeBitmapFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(probed.error, fromStream.error);
    if (probed.ok() && fromStream.ok()) {
        EXPECT_EQ(probed.picture->width, fromStream.picture->width);
        EXPECT_EQ(probed.picture->palette, fromStream.picture->palette);
        // A probe reports size and colours but must leave the pixels out.
        EXPECT_TRUE(probed.picture->indices.empty());
    }
    EXPECT_EQ(fromFile.error, fromStream.error);
    EXPECT_EQ(fromFile.ok(), fromStream.ok());
    if (fromFile.ok() && fromStream.ok()) {
        EXPECT_EQ(fromFile.picture->width, fromStream.picture->width);
        EXPECT_EQ(fromFile.picture->height, fromStream.picture->height);
        EXPECT_EQ(fromFile.picture->palette, fromStream.picture->palette);
        EXPECT_TRUE(fromFile.picture->indices == fromStream.picture->indices);
    }
    return fromStream;
}

void expectTestPattern(const BitmapResult& r, int width, int height, int bits) {
    // An ASSERT leaves only this helper, not the test that called it. The size checks come first
    // because the loops below index by width and height without looking at the length.
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.picture->width, width);
    ASSERT_EQ(r.picture->height, height);
    // 2, 16 or 256 colours for 1, 4 or 8 bits.
    ASSERT_EQ(r.picture->palette.size(), std::size_t{1} << bits);
    ASSERT_EQ(r.picture->indices.size(), static_cast<std::size_t>(width) * height);
    ASSERT_TRUE(r.picture->complete());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top one whichever way the file stores its rows, and the indices follow
            // each other without the padding of the file.
            ASSERT_EQ(r.picture->indices[static_cast<std::size_t>(y) * width + x],
                      testIndex(x, y, bits))
                << bits << " bits at " << x << "," << y;
            ASSERT_EQ(r.picture->pixel(x, y), testColour(testIndex(x, y, bits)))
                << bits << " bits at " << x << "," << y;
        }
    }
}

TEST(Bitmap, DecodesEveryDepthInBothRowOrders) {
    for (int bits : {1, 4, 8}) {
        // Widths around a full byte of one-bit pixels, and 33, which needs a second four-byte word
        // at that depth.
        for (int width : {1, 7, 8, 9, 33}) {
            expectTestPattern(decode(makeDib(width, 5, bits)), width, 5, bits);
            expectTestPattern(decode(makeDib(width, 3, bits, true)), width, 3, bits);
        }
    }
}

// Counts the bytes each read asks for.
class PieceCounter : public std::stringbuf {
  public:
    explicit PieceCounter(const std::string& bytes) : std::stringbuf(bytes, std::ios::in) {}
    std::streamsize largest = 0;

  protected:
    // Records the size asked for, not the number of bytes delivered, so a single oversized request
    // shows even if the data ends early.
    std::streamsize xsgetn(char* out, std::streamsize n) override {
        largest = std::max(largest, n);
        return std::stringbuf::xsgetn(out, n);
    }
};

// At 2048 bytes a row, eight rows fill a piece of 16384, and 37 rows leave five for the last. A
// row of 20000 bytes needs no padding but is longer than a piece; 20001 is padded to 20004.
TEST(Bitmap, LargePicturesAreReadInPiecesOfAtMost16K) {
    struct Case {
        int width, height, bits;
    };
    // Whole rows to a piece with a last piece of fewer rows, rows longer than a
    // piece with and without padding, the widest picture of one bit, and more
    // padded rows than one gathering read takes.
    for (const Case c : {Case{2048, 37, 8}, Case{4096, 5, 8}, Case{20000, 3, 8}, Case{20001, 3, 8},
                         Case{20000, 3, 4}, Case{32767, 2, 1}, Case{9, 2100, 8}}) {
        for (bool topDown : {false, true}) {
            PieceCounter counter(makeDib(c.width, c.height, c.bits, topDown));
            std::istream in(&counter);
            expectTestPattern(readBitmap(in), c.width, c.height, c.bits);
            EXPECT_LE(counter.largest, 16384) << c.width << "x" << c.height;
            // The counter sees only the stream, so the same picture goes through the file route as
            // well.
            expectTestPattern(decode(makeDib(c.width, c.height, c.bits, topDown)), c.width,
                              c.height, c.bits);
        }
    }
}

TEST(Bitmap, PixelsOutsideThePictureOrItsColourTableAreBlack) {
    // Three by two pixels need six indices and only five are given, so the pixel at 2,1 has none.
    const ui::Picture p{3, 2, {0x112233, 0x445566}, {0, 1, 7, 1, 0}};
    EXPECT_FALSE(p.complete()); // one index short
    EXPECT_EQ(p.pixel(0, 0), 0x112233u);
    EXPECT_EQ(p.pixel(1, 0), 0x445566u);
    EXPECT_EQ(p.pixel(2, 0), 0u); // index 7 has no colour
    // Position 1 * 3 + 1 = 4 holds index 0, the first colour.
    EXPECT_EQ(p.pixel(1, 1), 0x112233u);
    // 2,1 is inside the picture but lacks its index. 3,0 would land on the first pixel of the next
    // row if only the position in the list were checked, and give a colour instead of black.
    for (const auto& [x, y] : {std::pair{2, 1}, {-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
        EXPECT_EQ(p.pixel(x, y), 0u) << x << "," << y;
    }
}

TEST(Bitmap, RowsArePaddedToWholeWords) {
    // 627 pixels of 4 bits are 2508 bits, which takes 79 words of 32 bits, or 316 bytes. The other
    // widths round up in the same way.
    EXPECT_EQ(dibRowSize(627, 4), 316);
    EXPECT_EQ(dibRowSize(627, 8), 628);
    EXPECT_EQ(dibRowSize(627, 1), 80);
    EXPECT_EQ(dibRowSize(589, 8), 592);
}

TEST(Bitmap, MapSizedPicturesUseTheirFullColourTables) {
    // 4 bits: 16 entries, rows of 316 bytes; 8 bits: 256 entries, rows of 628.
    struct Case {
        int bits;
        std::size_t size;
    };
    for (const Case c :
         {Case{4, 14 + 40 + 16 * 4 + 316 * 384}, Case{8, 14 + 40 + 256 * 4 + 628 * 384}}) {
        const std::string file = makeDib(627, 384, c.bits);
        // Checks the built file first, so that a wrong size is not mistaken for a decoding fault.
        ASSERT_EQ(file.size(), c.size);
        expectTestPattern(decode(file), 627, 384, c.bits);
        // The byte cut off is padding in both cases, as a row uses 314 of its 316 or 627 of its
        // 628 bytes. The file is refused all the same: the last row must be there in full.
        EXPECT_EQ(decode(file.substr(0, file.size() - 1)).error, kBitmapCannotCreate);
    }
}

// Offset 10 is where the file header says the pixels start, and 34 is the stored image size. Both
// are wrong here, so the pixels must be found right behind the colour table and their length
// worked out from the width, height and depth.
TEST(Bitmap, IgnoresTheFileHeaderAndTheStoredImageSize) {
    std::string file = makeDib(9, 4, 8);
    file[0] = 'X';
    put32(file, 10, 12345);
    put32(file, 34, 7);
    expectTestPattern(decode(file), 9, 4, 8);
}

// The offsets count from the start of the file: 14 is the size of the info header, 18 the width,
// 22 the height, 28 the bits per pixel and 30 the compression. A wrong header size has its own
// text; the other damage shares one.
TEST(Bitmap, RefusesWhatItCannotShow) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string_view error;
    };
    // Some values aim at one mistake: 0x10009 cut to 16 bits would be 9, the true width, and
    // 0x80000000 has no positive counterpart in 32 bits. Five rows are one more than the file
    // holds.
    const Case cases[] = {
        {"older 12-byte header", [](std::string& f) { put32(f, 14, 12); }, kBitmapNotWindows30},
        {"newer 124-byte header", [](std::string& f) { put32(f, 14, 124); }, kBitmapNotWindows30},
        {"24 bits", [](std::string& f) { put16(f, 28, 24); }, kBitmapCannotCreate},
        {"16 bits", [](std::string& f) { put16(f, 28, 16); }, kBitmapCannotCreate},
        {"2 bits", [](std::string& f) { put16(f, 28, 2); }, kBitmapCannotCreate},
        {"0 bits", [](std::string& f) { put16(f, 28, 0); }, kBitmapCannotCreate},
        {"run-length coded", [](std::string& f) { put32(f, 30, 1); }, kBitmapCannotCreate},
        {"zero width", [](std::string& f) { put32(f, 18, 0); }, kBitmapCannotCreate},
        {"negative width", [](std::string& f) { put32(f, 18, -5); }, kBitmapCannotCreate},
        {"zero height", [](std::string& f) { put32(f, 22, 0); }, kBitmapCannotCreate},
        {"most negative height", [](std::string& f) { put32(f, 22, 0x80000000u); },
         kBitmapCannotCreate},
        {"width beyond 16 bits", [](std::string& f) { put32(f, 18, 0x10009); },
         kBitmapCannotCreate},
        {"huge picture", [](std::string& f) { put32(f, 18, 30000), put32(f, 22, 30000); },
         kBitmapCannotCreate},
        {"more rows than the file has", [](std::string& f) { put32(f, 22, 5); },
         kBitmapCannotCreate},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that the damage does not add up.
        std::string file = makeDib(9, 4, 8);
        c.damage(file);
        EXPECT_EQ(decode(file).error, c.error) << c.what;
    }
}

TEST(Bitmap, LoadsFilesAndNamesThoseItCannotOpen) {
    const std::string path =
        std::filesystem::temp_directory_path() / ("marvola-bmp-" + std::to_string(::getpid()));
    std::ofstream(path, std::ios::binary) << makeDib(11, 6, 4);
    expectTestPattern(loadBitmapFile(path), 11, 6, 4);
    std::filesystem::remove(path);
    EXPECT_EQ(loadBitmapFile(path).error, kBitmapCannotOpen);
    // A folder must give the same text as a missing file, even where the system lets it be opened
    // for reading.
    EXPECT_EQ(loadBitmapFile(std::filesystem::temp_directory_path()).error, kBitmapCannotOpen);
}

// Every damaged variant gives a picture of the size it claims or one of the
// texts, and never reads beyond the bytes it was given (the sanitizer build
// checks the latter).
void expectSound(const std::string& bytes, const std::string& what) {
    const BitmapResult r = decode(bytes);
    if (r.ok()) {
        EXPECT_TRUE(r.error.empty()) << what;
        EXPECT_EQ(r.picture->indices.size(),
                  static_cast<std::size_t>(r.picture->width) * r.picture->height)
            << what;
        const auto& p = *r.picture;
        // pixel would show an index beyond the colour table as black and so hide it; here the
        // indices themselves are checked.
        EXPECT_TRUE(std::all_of(p.indices.begin(), p.indices.end(), [&](uint8_t i) {
            return i < p.palette.size();
        })) << what;
    } else {
        // The text for a file that cannot be opened is not accepted, because the bytes were there
        // to read.
        EXPECT_TRUE(r.error == kBitmapNotWindows30 || r.error == kBitmapCannotCreate)
            << what << ": " << r.error;
    }
}

TEST(Bitmap, DamagedFilesNeverCrash) {
    // A fixed seed gives the same sequence in each run, so the round named in a failure can be
    // repeated.
    std::mt19937 random(20240601);
    for (int bits : {1, 4, 8}) {
        const std::string file = makeDib(13, 7, bits);
        // Cut at every length: each one lacks pixels at least.
        for (std::size_t cut = 0; cut < file.size(); ++cut) {
            const BitmapResult r = decode(file.substr(0, cut));
            EXPECT_EQ(r.error, kBitmapCannotCreate) << bits << " bits cut at " << cut;
        }
        // Size and layout fields set to awkward values.
        const uint32_t awkward[] = {0,          1,          2,          3,          8,
                                    24,         40,         255,        0x7FFF,     0x8000,
                                    0xFFFF,     0x10000,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFF,
                                    0xFFFFFFF9, 0x00100001, 13,         7,          1000};
        // The fields at 26 and 28 are two bytes wide, but put32 writes four: 26 also changes the
        // bits per pixel, and 28 also the low half of the compression. Some values stay valid,
        // such as 0xFFFFFFF9 as a height, which is -7, the same rows from the top down, so either
        // outcome is allowed.
        for (std::size_t field : {14u, 18u, 22u, 26u, 28u, 30u, 34u}) {
            for (uint32_t v : awkward) {
                std::string f = file;
                put32(f, field, v);
                expectSound(f, "field " + std::to_string(field) + " = " + std::to_string(v));
            }
        }
        // Random bytes anywhere, a few at a time.
        for (int round = 0; round < 300; ++round) {
            std::string f = file;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < flips; ++i) {
                f[random() % f.size()] = static_cast<char>(random());
            }
            // Every third round also shortens the file, possibly to nothing, so that damaged
            // fields meet missing data.
            if (round % 3 == 0) {
                f.resize(random() % f.size());
            }
            expectSound(f, "random round " + std::to_string(round));
        }
    }
}

} // namespace
} // namespace marvola

namespace marvola {
namespace {

TEST(Bitmap, ReadsTheGamesOwnPictures) {
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case c : {Case{"mvtbild.bmp", 589, 438}, Case{"karte2.bmp", 627, 384}}) {
        // The pictures are found from the test data folder, two levels up and then in resources.
        const BitmapResult r = loadBitmapFile(std::filesystem::path(MARVOLA_TEST_DATA) / ".." /
                                              ".." / "resources" / c.file);
        ASSERT_TRUE(r.ok()) << c.file << ": " << r.error;
        EXPECT_EQ(r.picture->width, c.width);
        EXPECT_EQ(r.picture->height, c.height);
    }
}

} // namespace
} // namespace marvola
