// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace marvola::ui {

// Number of characters (code points) in a UTF-8 text.
std::size_t utf8Length(std::string_view s);
// The first n characters of a UTF-8 text.
std::string utf8Prefix(std::string_view s, std::size_t n);

} // namespace marvola::ui
