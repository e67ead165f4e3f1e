// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Autosave.h"

#include "persist/FileNames.h"
#include "persist/HangupSave.h"
#include "persist/HistoryFile.h"
#include "persist/SmallFile.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

namespace marvola::persist {

namespace fs = std::filesystem;

namespace {

fs::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    fs::path p(value);
    return p.is_absolute() ? p : fs::path{};
}

// The folders the game makes are the player's own: others need not read what
// it kept. Folders above them are made as any program makes them, and a folder
// that is there already keeps its permissions.
bool makeAutosaveFolder() {
    const fs::path state = stateFolder();
    if (state.empty())
        return false;
    std::error_code ec;
    fs::create_directories(state.parent_path(), ec);
    for (const fs::path& folder : {state, state / "autosave"})
        if (fs::create_directory(folder, ec))
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return fs::is_directory(state / "autosave", ec);
}

// The newest saves stay, the others go; the newest by the time they were
// written, then by name so that the order is the same at every call. A
// chronicle is part of its save: it goes with it, and one whose save is gone
// (the program ended between writing the two) goes once it is older than
// every save kept.
void keepNewest(const fs::path& folder) {
    struct Entry {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Entry> saves;
    std::vector<Entry> chronicles;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (!it->is_regular_file(ec) || isHangupSaveName(p))
            continue;
        if (p.extension() == ".sav")
            saves.push_back({p, it->last_write_time(ec)});
        else if (p.extension() == ".chronik")
            chronicles.push_back({p, it->last_write_time(ec)});
    }
    std::sort(saves.begin(), saves.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    for (std::size_t i = kAutosavesKept; i < saves.size(); ++i) {
        fs::remove(saves[i].path, ec);
        fs::remove(historyPathFor(saves[i].path), ec);
    }
    if (saves.size() < kAutosavesKept)
        return;
    const fs::file_time_type oldestKept = saves[kAutosavesKept - 1].time;
    for (const Entry& c : chronicles) {
        fs::path save = c.path;
        save.replace_extension(".sav");
        if (c.time < oldestKept && !fs::exists(save, ec))
            fs::remove(c.path, ec);
    }
}

// A file system may keep times in whole seconds (or two), and years can end
// faster than that: the save just written is then dated after every other
// save of the folder, so that it counts as the newest, as it is.
void stampNewest(const fs::path& folder, const fs::path& written) {
    std::error_code ec;
    const auto own = fs::last_write_time(written, ec);
    if (ec)
        return;
    std::optional<fs::file_time_type> others;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        const auto& p = it->path();
        if (p == written || p.extension() != ".sav" || !it->is_regular_file(fileError))
            continue;
        if (const auto t = it->last_write_time(fileError); !fileError && (!others || t > *others))
            others = t;
    }
    if (!others || *others < own)
        return;
    // Two seconds: the coarsest file times there are.
    const auto newest = *others + std::chrono::seconds(2);
    fs::last_write_time(written, newest, ec);
    if (fs::exists(historyPathFor(written), ec))
        fs::last_write_time(historyPathFor(written), newest, ec);
}

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::string bytesA;
    std::string bytesB;
    return readSmallFile(a, kMaxSavedGameBytes, bytesA) == SmallFileRead::Read &&
           readSmallFile(b, kMaxSavedGameBytes, bytesB) == SmallFileRead::Read && bytesA == bytesB;
}

// The name in the folder the moved file takes: its own unless another game
// holds it (the same game again may be replaced), else the first "NAME (n)"
// free, so that two games of one player and year both stay.
fs::path freeTarget(const fs::path& folder, const std::string& name, const fs::path& file) {
    const fs::path wanted = folder / name;
    const std::string stem = wanted.stem().string();
    const std::string extension = wanted.extension().string();
    fs::path target = wanted;
    std::error_code ec;
    for (int n = 2; n < 1000; ++n) {
        const auto status = fs::symlink_status(target, ec);
        if (!fs::exists(status) || target == file || sameBytes(target, file))
            return target;
        target = folder / (stem + " (" + std::to_string(n) + ")" + extension);
    }
    return target;
}

std::string yearText(const GameState& state) {
    return std::to_string(state.year) + (state.afterChrist ? " n.Chr" : " v.Chr");
}

} // namespace

fs::path stateFolder() {
    if (fs::path xdg = absoluteFromEnv("XDG_STATE_HOME"); !xdg.empty())
        return xdg / "marvola";
    if (fs::path home = absoluteFromEnv("HOME"); !home.empty())
        return home / ".local" / "state" / "marvola";
    return {};
}

fs::path autosaveFolder() {
    const fs::path state = stateFolder();
    return state.empty() ? fs::path{} : state / "autosave";
}

bool autosaveEnabled() {
    const char* value = std::getenv("MARVOLA_AUTOSAVE");
    return value == nullptr || std::string_view(value) != "0";
}

std::string autosaveName(const GameState& state) {
    std::string name = proposedSaveName(state.playerName);
    name.resize(name.size() - std::string_view(".sav").size());
    return name + " " + yearText(state) + ".sav";
}

SaveResult autosave(const GameState& state, const History& history) noexcept {
    try {
        if (!makeAutosaveFolder())
            return SaveResult::Failed;
        const fs::path folder = autosaveFolder();
        const fs::path written = folder / autosaveName(state);
        const SaveResult result = saveGameAndHistory(state, history, written);
        if (result == SaveResult::Saved)
            stampNewest(folder, written);
        keepNewest(folder);
        return result;
    } catch (...) {
        return SaveResult::Failed;
    }
}

bool moveToAutosaves(const fs::path& file) noexcept {
    try {
        if (!makeAutosaveFolder())
            return false;
        const fs::path folder = autosaveFolder();
        GameState held;
        std::string name = file.filename().string();
        if (loadGame(held, file) == LoadResult::Loaded)
            name = autosaveName(held);
        else if (isHangupSaveName(file))
            name = "unlesbar-" + name;
        const fs::path target = freeTarget(folder, name, file);
        std::error_code ec;
        fs::rename(file, target, ec);
        if (ec)
            return false;
        // A chronicle already under the target's name belonged to the save the
        // move just replaced.
        const fs::path chronicle = historyPathFor(file);
        if (fs::exists(fs::symlink_status(chronicle, ec)))
            fs::rename(chronicle, historyPathFor(target), ec);
        else
            fs::remove(historyPathFor(target), ec);
        // The move keeps the file's time, so it takes its place among the
        // others by when it was written.
        keepNewest(folder);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace marvola::persist
