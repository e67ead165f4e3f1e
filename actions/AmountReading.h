// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string_view>

namespace marvola {

// A quantity as an action reads it from its amount field.
struct Amount {
    int32_t value = 0;
    bool valid = false;
};

// Leading blanks, an optional sign, then decimal digits or "$" and up to eight
// hexadecimal digits, and nothing after them. Anything else reads as 0, invalid.
// The caller cuts the text to the field's capacity first.
Amount readAmount(std::string_view text);

} // namespace marvola
