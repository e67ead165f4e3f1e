// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

// What a name sorts by: letters folded to lower case, Ä, Ö and Ü as A, O and
// U, ß as ss. Names equal by it fall back to their bytes.
std::string germanSortKey(std::string_view name);

// The files of a directory whose names match a pattern ("*.sav"), sorted as
// German word lists are, whatever locale the machine has.
std::vector<std::string> matchingFiles(const std::string& directory, const std::string& pattern);

// One line of the file chooser's list: a folder to go to (its name ends in
// "/") or a file.
struct FileEntry {
    std::string name;
    std::filesystem::path folder; // empty for a file
};

// What the chooser lists in a folder: up ("../") where there is an up, the
// autosaves (autosaves, where that folder is and is not the one listed), the
// folders within but the hidden ones, then the files that match the pattern.
// Files and folders sort as matchingFiles does; in the autosave folder the
// files go newest first, since their names hold the game's year, which counts
// down.
std::vector<FileEntry> listFolder(const std::filesystem::path& folder, const std::string& pattern,
                                  const std::filesystem::path& autosaves);

// The entry after from, round past the end, whose name starts with the letter
// (folded as the names sort: "a" finds "Äpfel.sav"); -1 where none does.
int nextStartingWith(const std::vector<FileEntry>& entries, int from, std::string_view letter);

} // namespace marvola::tui
