// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/DataPaths.h"

#include "shell/platform/PictureWindow.h"

#include <filesystem>
#include <system_error>

namespace marvola {

std::string findDataFile(std::string_view name) {
    namespace fs = std::filesystem;
    const fs::path file(name);
    std::error_code ec;
    // An installation moved to another prefix still finds its data beside bin/.
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    const fs::path besideProgram =
        ec ? fs::path() : program.parent_path().parent_path() / "share" / "marvola";
    for (const fs::path& dir :
         {besideProgram, fs::path(MARVOLA_DATA_DIR), fs::path(MARVOLA_SOURCE_RESOURCES)}) {
        if (dir.empty())
            continue;
        const fs::path candidate = dir / file;
        if (fs::is_regular_file(candidate, ec))
            return candidate.string();
    }
    // A program copied somewhere without its data folder still shows the
    // pictures when it is started where they lie.
    const bool picture = name == kTitlePicture.file || name == kMapPicture.file;
    if (picture && fs::is_regular_file(file, ec))
        return file.string();
    return (fs::path(MARVOLA_DATA_DIR) / file).string();
}

std::string_view programVersion() {
    return MARVOLA_VERSION;
}

} // namespace marvola
