// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace marvola {

// Reads a decimal number at the start of text the way std::from_chars does
// (no blanks, no "+", no hexadecimal, whatever the program's locale), on
// every standard library the game is built with: some lack from_chars for
// floating point. Returns how many characters the number took, 0 where text
// does not start with one or its value is out of range.
std::size_t readDecimal(std::string_view text, double& out);

} // namespace marvola
