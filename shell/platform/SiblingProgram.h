// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace marvola {

// Replaces this process with the program called name that lies in the folder
// of this process's own executable (the build tree or an installed bin/),
// handing on argv[1..]. Returns only when that program is missing or cannot
// be started.
void execSibling(const char* name, char** argv);

} // namespace marvola
