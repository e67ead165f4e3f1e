// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Cp1252.h"

#include <gtest/gtest.h>

namespace marvola::persist {
namespace {

// Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, together with the
// test for whether a text can be stored in the code page. Characters without a place there and
// malformed sequences must be reported as not representable, while the conversion still returns a
// result with question marks in it.
TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // The counter is an int because an 8-bit one would wrap before reaching 256. The zero byte is
    // included, so lengths must not depend on a terminator.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_TRUE(isCp1252Representable(utf8));
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(Cp1252, DecodesTheSpecialRowAndLatin1) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // 0x81 has no character in the code page and is expected as the control U+0081, which keeps
    // the round trip complete.
    const Case cases[] = {
        {"\x80", "€"},           {"\x8A", "Š"},        {"\x92", "’"},
        {"\x9F", "Ÿ"},           {"\x99", "™"},        {"\xE4\xF6\xFC\xDF", "äöüß"},
        {"\xC4\xD6\xDC", "ÄÖÜ"}, {"\x81", "\xC2\x81"}, {"Marcus", "Marcus"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageAreNotRepresentable) {
    const char* texts[] = {"Ł", "Ω", "日本", "🏛", "a\xC2\x80"}; // U+0080 is not 0x80
    for (const char* t : texts) {
        EXPECT_FALSE(isCp1252Representable(t)) << t;
    }
    // Ł and ź become question marks, ó becomes 0xF3. The literal is split because d is a hex digit
    // and would otherwise extend the escape.
    EXPECT_EQ(utf8ToCp1252("Łódź"), "?\xF3"
                                    "d?");
}

TEST(Cp1252, MalformedUtf8IsNeitherRepresentableNorFatal) {
    const std::string texts[] = {
        "\xFF",
        "\xC3",             // lone lead byte at the end
        "\xC3(",            // lead without continuation
        "\xC0\xAF",         // overlong "/"
        "\xED\xA0\x80",     // surrogate
        "\xF4\x90\x80\x80", // beyond U+10FFFF
        "\x80",             // stray continuation
    };
    for (const auto& t : texts) {
        EXPECT_FALSE(isCp1252Representable(t));
        const std::string bytes = utf8ToCp1252(t);
        EXPECT_NE(bytes.find('?'), std::string::npos);
    }
    // Only the broken lead byte is replaced; the parenthesis after it is kept, not swallowed as a
    // continuation.
    EXPECT_EQ(utf8ToCp1252("a\xC3(b"), "a?(b");
    EXPECT_TRUE(isCp1252Representable(""));
}

} // namespace
} // namespace marvola::persist
