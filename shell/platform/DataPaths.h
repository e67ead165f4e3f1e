#pragma once
#include <string>
#include <string_view>

namespace marvola {

// Where a data file (a bitmap, an icon) is found: the current directory first,
// then the installed data directory, then the source tree's resources when the
// program runs from its build tree. Returns the plain name when none has it,
// so that opening it fails with the usual message.
std::string findDataFile(std::string_view name);

std::string_view programVersion();

} // namespace marvola
