// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/DataPaths.h"

#include "shell/platform/PictureWindow.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace marvola {

namespace {

namespace fs = std::filesystem;

// Empty where the system does not tell (the browser has no /proc).
fs::path programFolder() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : program.parent_path();
}

// The source tree's resources named by the build-tree marker beside the
// program; empty without one (an installed program), or when it names no
// absolute folder. Only a regular file is read, as with every data file.
fs::path buildTreeResources(const fs::path& folder) {
    std::error_code ec;
    const fs::path file = folder / fs::path(kBuildTreeMarker);
    if (folder.empty() || !fs::is_regular_file(file, ec))
        return {};
    std::ifstream marker(file);
    std::string line;
    if (!marker || !std::getline(marker, line))
        return {};
    const fs::path resources(line);
    return resources.is_absolute() && fs::is_directory(resources, ec) ? resources : fs::path();
}

// Looked up once: the program does not move while it runs, and the title
// picture and every icon ask.
std::vector<std::string> lookUpDataFolders() {
    std::vector<std::string> folders;
    const fs::path folder = programFolder();
    if (const fs::path resources = buildTreeResources(folder); !resources.empty())
        folders.push_back(resources.string());
    // An installation moved to another prefix still finds its data beside
    // bin/ (or games/, as Debian keeps games).
    if (!folder.empty()) {
        const fs::path share = folder.parent_path() / "share";
        folders.push_back((share / "marvola").string());
        folders.push_back((share / "games" / "marvola").string());
    }
    folders.push_back(MARVOLA_DATA_DIR);
    return folders;
}

} // namespace

const std::vector<std::string>& dataFolders() {
    static const std::vector<std::string> folders = lookUpDataFolders();
    return folders;
}

std::string findDataFile(std::string_view name) {
    const fs::path file(name);
    std::error_code ec;
    for (const std::string& dir : dataFolders()) {
        const fs::path candidate = fs::path(dir) / file;
        if (fs::is_regular_file(candidate, ec))
            return candidate.lexically_normal().string();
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
