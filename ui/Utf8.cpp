// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Utf8.h"

namespace marvola::ui {

namespace {
// Counts and cuts UTF-8 text at the bytes that begin a character, passing over those of the form
// 10xxxxxx.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if (!isContinuation(c))
            ++n;
    return n;
}

std::string utf8Prefix(std::string_view s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!isContinuation(static_cast<unsigned char>(s[i]))) {
            // Cutting at the next character's first byte keeps the last one whole: "éa" with n = 1
            // gives "é".
            if (chars == n)
                return std::string(s.substr(0, i));
            ++chars;
        }
    }
    return std::string(s);
}

} // namespace marvola::ui
