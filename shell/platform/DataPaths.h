// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace marvola {

// The file a build writes beside the programs it makes: one line, the source
// tree's resources folder. An installation has none, so that an installed
// program never looks into the machine it was built on.
inline constexpr std::string_view kBuildTreeMarker = "marvola-build-tree";

// The folders a data file is looked for in, in order: the source tree's
// resources when the program runs from its build tree, the data folder beside
// the program (../share/marvola, or ../share/games/marvola where programs
// live in games/), then the data folder it was installed for.
const std::vector<std::string>& dataFolders();

// Where a data file (a bitmap, an icon) is found: in the first of the data
// folders that has it. Only the two pictures may also come from the current
// directory, and only when no data folder has them: a file planted there never
// wins over a shipped one, and icons never come from there. When none has it,
// the name in the installed data directory, so that opening it fails with the
// usual message.
std::string findDataFile(std::string_view name);

std::string_view programVersion();

} // namespace marvola
