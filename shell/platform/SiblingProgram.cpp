// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/SiblingProgram.h"

#include <climits>
#include <string>
#include <unistd.h>
#include <vector>

namespace marvola {

// Resolves /proc/self/exe, swaps the file name after its last slash for name and starts the
// result; each failure simply returns to the caller.
void execSibling(const char* name, char** argv) {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return;
    std::string path(self, static_cast<size_t>(length));
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    path.replace(slash + 1, std::string::npos, name);
    std::vector<char*> args{path.data()};
    // An argv without even a program name is walked from its start, since argv + 1 would lie past
    // its null.
    for (char** arg = *argv == nullptr ? argv : argv + 1; *arg != nullptr; ++arg)
        args.push_back(*arg);
    args.push_back(nullptr);
    ::execv(path.c_str(), args.data());
}

} // namespace marvola
