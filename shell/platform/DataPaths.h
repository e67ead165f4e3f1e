// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

namespace marvola {

// Where a data file (a bitmap, an icon) is found: in the program's own data
// folder, that is the data directory beside the program, the installed one,
// then the source tree's resources when the program runs from its build tree.
// Only the two pictures may also come from the current directory, and only when
// no data folder has them: a file planted there never wins over a shipped one,
// and icons never come from there. When none has it, the name in the installed
// data directory, so that opening it fails with the usual message.
std::string findDataFile(std::string_view name);

std::string_view programVersion();

} // namespace marvola
