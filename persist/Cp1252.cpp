// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Cp1252.h"

#include "persist/Utf8Decode.h"

#include <array>
#include <cstdint>
#include <optional>

namespace marvola::persist {
namespace {

// Bytes 0x80 to 0x9F; all other bytes stand for the code point of their value.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only 0x80 to 0x9F go through the table: byte 0x80 takes entry 0 and becomes 0x20AC, while 0xE9
// is returned as it is.
char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

// The inverse of codePointOf, empty where the code page has no byte. Both conversions below and
// the representability test depend on the two staying exact inverses.
std::optional<unsigned char> byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<unsigned char>(cp);
    }
    // Code points 0x80 to 0x9F get this far too. 0x0081 is found at index 1 and gives back byte
    // 0x81; 0x0080 is not in the table, since that byte stands for 0x20AC, and so has no byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Three bytes are enough because no value from codePointOf exceeds 0x2122. For example 0x20AC
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // The call moves pos forward, and nothing else in the loop does. An empty cp is malformed
        // input and takes the same "?" as a character without a byte.
        const auto cp = nextCodePoint(utf8, pos);
        const auto byte = cp ? byteOf(*cp) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : '?';
    }
    return out;
}

// Stops at the first character that would be lost. A real "?" in the text passes, which the result
// of utf8ToCp1252 alone could not tell from a replacement; an empty text passes as well.
bool isCp1252Representable(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        if (!cp || !byteOf(*cp)) {
            return false;
        }
    }
    return true;
}

} // namespace marvola::persist
