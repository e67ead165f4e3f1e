/*
 * Finds a data file by trying the working directory, then two directories fixed at build time, and
 * reports the program's version.
 */
#include "shell/DataPaths.h"

#include <filesystem>
#include <system_error>

namespace marvola {

std::string findDataFile(std::string_view name) {
    namespace fs = std::filesystem;
    const fs::path file(name);
    std::error_code ec;
    for (const fs::path& dir :
         {fs::path("."), fs::path(MARVOLA_DATA_DIR), fs::path(MARVOLA_SOURCE_RESOURCES)}) {
        const fs::path candidate = dir / file;
        if (fs::is_regular_file(candidate, ec))
            return candidate == fs::path(".") / file ? file.string() : candidate.string();
    }
    // Found nowhere: the bare name goes back, so the caller must expect opening it to fail.
    return file.string();
}

std::string_view programVersion() {
    return MARVOLA_VERSION;
}

} // namespace marvola
