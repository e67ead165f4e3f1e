// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileNames.h"

#include <climits>
#include <string_view>
#include <unistd.h>

#include "persist/HistoryFile.h"
#include "persist/Utf8Decode.h"

namespace marvola::persist {
namespace {

constexpr std::size_t kMaxStemBytes = 200; // well inside any file system's name limit
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// Works on whole code points and so also refuses the C1 controls, which isControl, looking at
// single bytes, lets through.
bool allowedInFileName(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
        return false;
    }
    // The test for 0x80 has to come before the cast: cut down to a char, U+012F would become 0x2F,
    // the slash, and be refused.
    return cp >= 0x80 || kForbidden.find(static_cast<char>(cp)) == std::string_view::npos;
}

// Bytes from 0x80 up are not controls here, since in UTF-8 they are parts of longer characters.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The longest file name the folder's file system takes; where the folder
// cannot tell (it is missing, and the save will say so), the common limit.
std::size_t longestNameIn(const std::filesystem::path& folder) {
    // A bare name such as "rom.sav" has an empty parent path, which stands for the current folder.
    // pathconf gives -1 on an error or where there is no limit.
    const long max = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

bool fits(const std::filesystem::path& file, std::size_t longestName) {
    // Both sizes are in bytes. PATH_MAX counts the closing NUL and NAME_MAX does not, hence "<"
    // for the path and "<=" for the name.
    return file.filename().native().size() <= longestName && file.native().size() < PATH_MAX;
}

} // namespace

bool holdsControlCharacter(std::string_view text) {
    for (const char c : text)
        if (isControl(static_cast<unsigned char>(c)))
            return true;
    return false;
}

SaveNameFault saveNameFault(const std::filesystem::path& path) {
    // Checked first because the system calls behind longestNameIn read the path only up to a NUL.
    if (holdsControlCharacter(path.native()))
        return SaveNameFault::ControlCharacter;
    const std::size_t longest = longestNameIn(path.parent_path());
    // ".chronik" is four bytes longer than ".sav": with a limit of 255, a game's name of 252 bytes
    // fits but its chronicle's 256 do not.
    if (!fits(path, longest) || !fits(historyPathFor(path), longest))
        return SaveNameFault::TooLong;
    return SaveNameFault::None;
}

std::string visibleName(std::string_view name) {
    std::string shown(name);
    for (char& c : shown)
        if (isControl(static_cast<unsigned char>(c)))
            c = '?';
    return shown;
}

std::string proposedSaveName(std::string_view playerName) {
    std::string stem;
    std::size_t pos = 0;
    while (pos < playerName.size()) {
        const std::size_t start = pos;
        const auto cp = nextCodePoint(playerName, pos);
        if (!cp || !allowedInFileName(*cp)) {
            continue;
        }
        // Tested against the stem built so far, not the position in the name, so "/.rom" also
        // gives "rom": the slash is dropped and the dot is still leading.
        if (stem.empty() && (*cp == '.' || *cp == ' ')) {
            continue;
        }
        // The cut falls between characters: at 199 bytes a two-byte character no longer fits.
        // Ending here, rather than skipping it, keeps the stem an unbroken beginning of the name.
        if (stem.size() + (pos - start) > kMaxStemBytes) {
            break;
        }
        stem.append(playerName.substr(start, pos - start));
    }
    // Has to follow the loop, as the length cut can itself leave a dot or blank at the end.
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) {
        stem.pop_back();
    }
    if (stem.empty()) {
        stem = "Spielstand";
    }
    return stem + ".sav";
}

std::string withSavExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // Only the last component counts, so the dot in "a.b/rom" is no extension and the path becomes
    // "a.b/rom.sav".
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return std::string(path);
    }
    const std::size_t dot = name.rfind('.');
    // A dot at the very start marks a hidden file, not an extension: ".rom" becomes ".rom.sav".
    if (dot != std::string_view::npos && dot > 0) {
        return std::string(path);
    }
    return std::string(path) + ".sav";
}

} // namespace marvola::persist
