#pragma once
#include <string>
#include <string_view>

namespace marvola::tui {

// What the terminal shows for an icon resource: a small glyph or two letters,
// chosen by the icon's name; empty for an empty name.
std::string iconBadge(std::string_view name);

} // namespace marvola::tui
