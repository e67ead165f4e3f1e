// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/FileList.h"

#include <fnmatch.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace marvola::tui {

namespace fs = std::filesystem;

namespace {

// Builds the chooser's list for a folder and finds entries in it by first letter. listFolder puts
// the ways out first, then the subfolders, then the files from matchingFiles. Sorting and letter
// search both use germanSortKey, so a letter finds the names that sort under it. Errors from the
// file system are not thrown: a folder that can't be read yields no entries of its own.
bool germanLess(const std::string& a, const std::string& b) {
    const std::string ka = germanSortKey(a);
    const std::string kb = germanSortKey(b);
    return ka != kb ? ka < kb : a < b;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Comparing the paths as text also works for folders that don't exist, where equivalent fails.
    // equivalent in turn sees through links.
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, ec);
}

// Newest first; saves of the same moment by name.
void sortNewestFirst(const fs::path& folder, std::vector<std::string>& names) {
    std::vector<std::pair<fs::file_time_type, std::string>> dated;
    for (auto& name : names) {
        std::error_code ec;
        const auto when = fs::last_write_time(folder / name, ec);
        // A file whose time can't be read gets the earliest one and so goes to the end.
        dated.emplace_back(ec ? fs::file_time_type::min() : when, std::move(name));
    }
    std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : germanLess(a.second, b.second);
    });
    names.clear();
    for (auto& [when, name] : dated)
        names.push_back(std::move(name));
}

} // namespace

std::string germanSortKey(std::string_view name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // These letters take two bytes in UTF-8, C3 and one more; the length check keeps a C3 at
        // the very end from being read past.
        if (c == 0xC3 && i + 1 < name.size()) {
            const auto d = static_cast<unsigned char>(name[i + 1]);
            const char* folded = nullptr;
            switch (d) {
            case 0x84: // Ä
            case 0xA4: // ä
                folded = "a";
                break;
            case 0x96: // Ö
            case 0xB6: // ö
                folded = "o";
                break;
            case 0x9C: // Ü
            case 0xBC: // ü
                folded = "u";
                break;
            case 0x9F: // ß
                folded = "ss";
                break;
            default:
                break;
            }
            if (folded != nullptr) {
                key += folded;
                // Skips the second byte as well. Other letters with C3, such as É, get no folding
                // and keep both bytes.
                ++i;
                continue;
            }
        }
        // Only ASCII letters are folded, by arithmetic, so the locale has no say.
        key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return key;
}

std::vector<std::string> matchingFiles(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // The loop ends on ec, so the type test has its own error code: one unreadable entry is
        // passed over and the rest still listed.
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        // Without flags fnmatch minds upper and lower case and lets "*" match a leading dot:
        // "*.sav" takes ".alt.sav" but not "ALT.SAV".
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            out.push_back(name);
    }
    std::sort(out.begin(), out.end(), germanLess);
    return out;
}

std::vector<FileEntry> listFolder(const fs::path& folder, const std::string& pattern,
                                  const fs::path& autosaves) {
    std::vector<FileEntry> out;
    std::error_code ec;
    if (folder.has_parent_path() && folder.parent_path() != folder)
        out.push_back({"../", folder.parent_path()});
    const bool inAutosaves = !autosaves.empty() && sameFolder(autosaves, folder);
    if (!autosaves.empty() && !inAutosaves && fs::is_directory(autosaves, ec))
        out.push_back({"[Autosicherungen]/", autosaves});
    std::vector<std::string> folders;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_directory(typeError) && !name.empty() && name[0] != '.')
            folders.push_back(name);
    }
    std::sort(folders.begin(), folders.end(), germanLess);
    for (const auto& name : folders)
        out.push_back({name + "/", folder / name});
    std::vector<std::string> files = matchingFiles(folder.string(), pattern);
    if (inAutosaves)
        sortNewestFirst(folder, files);
    // The empty folder path is what marks an entry as a file.
    for (auto& name : files)
        out.push_back({std::move(name), {}});
    return out;
}

int nextStartingWith(const std::vector<FileEntry>& entries, int from, std::string_view letter) {
    const std::string key = germanSortKey(letter);
    const int n = static_cast<int>(entries.size());
    if (key.empty() || n == 0)
        return -1;
    for (int step = 1; step <= n; ++step) {
        // Wraps round the end: with 5 entries and from 3, step 2 gives 0. The last step comes back
        // to from itself, so a lone match is found again.
        const int i = ((from + step) % n + n) % n;
        // rfind with position 0 tests the start of the name only.
        if (germanSortKey(entries[static_cast<std::size_t>(i)].name).rfind(key, 0) == 0)
            return i;
    }
    return -1;
}

} // namespace marvola::tui
