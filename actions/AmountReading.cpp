// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/AmountReading.h"

namespace marvola {

namespace {

// Reads the text of an amount field from left to right: blanks, one optional sign, then "$" with
// hexadecimal digits or a decimal number. A failure at any step returns the default Amount, so the
// value is 0 even where a caller does not test the flag.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Amount readAmount(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view digits = text.substr(i);
    if (digits.empty())
        return {};

    if (digits.front() == '$') {
        const std::string_view hex = digits.substr(1);
        // Eight digits fill the 32 bits, so the shift below drops none: "$FFFFFFFF" reads as -1.
        if (hex.empty() || hex.size() > 8)
            return {};
        uint32_t bits = 0;
        for (char c : hex) {
            const int d = hexDigit(c);
            if (d < 0)
                return {};
            bits = bits << 4 | static_cast<uint32_t>(d);
        }
        // The 32 bits are a signed number; "-" negates it modulo 2^32.
        if (negative)
            bits = 0u - bits;
        return {static_cast<int32_t>(bits), true};
    }

    int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return {};
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit magnitude cannot overflow however long the text
        // is.
        if (magnitude > INT32_MAX)
            return {};
    }
    return {static_cast<int32_t>(negative ? -magnitude : magnitude), true};
}

} // namespace marvola
