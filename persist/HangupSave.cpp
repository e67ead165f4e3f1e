// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/HangupSave.h"

#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "sim/Marked.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace marvola::persist {

namespace fs = std::filesystem;

namespace {

// Both freshName and isHangupSaveName use this prefix; if it changed, saves already on disk would
// no longer be offered.
constexpr std::string_view kPrefix = "hangup-";

// The state and the autosave folder are the game's own, made as the autosave
// makes them; any other folder is taken as it is.
bool makeFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec))
        return true;
    const fs::path state = stateFolder();
    // A missing folder that is neither of the two, such as a current folder that has been deleted,
    // is refused and not created.
    if (state.empty() || (folder != state && folder != autosaveFolder()))
        return false;
    fs::create_directories(state.parent_path(), ec);
    // The outer folder comes first because create_directory makes one level only. When the state
    // folder is the one wanted, the loop ends before the autosave folder is made.
    for (const fs::path& own : {state, state / "autosave"}) {
        // True only when the folder was newly made, so one that already existed keeps the
        // permissions its owner gave it.
        if (fs::create_directory(own, ec))
            fs::permissions(own, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (own == folder)
            break;
    }
    // The answer comes from the disk and not from ec, so a folder that another process made in the
    // meantime counts as well.
    return fs::is_directory(folder, ec);
}

// symlink_status does not follow links, so a link that leads nowhere also counts as taken. The
// chronicle's name is tested too, or a chronicle left without its game would be overwritten.
bool taken(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec)) ||
           fs::exists(fs::symlink_status(historyPathFor(file), ec));
}

// The time and the process make the name one of this game's own; a number
// after it parts two games of one process (or of one that had the same number
// before) in the same second.
fs::path freshName(const fs::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Stays "0" when the local time cannot be told; "hangup-0-4242.sav" still passes
    // isHangupSaveName.
    char when[32] = "0";
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &local);
    const std::string stem =
        std::string(kPrefix) + when + "-" + std::to_string(static_cast<long>(::getpid()));
    fs::path file = folder / (stem + ".sav");
    // The first name has no number, the second ends in "-2", as in
    // "hangup-20261225-111228-4242-2.sav".
    for (int n = 2; taken(file); ++n)
        file = folder / (stem + "-" + std::to_string(n) + ".sav");
    return file;
}

// The chronicle goes first, so an interruption in between leaves a game without a chronicle, not a
// chronicle without its game. Errors are ignored, since by then the new copy is already written.
void removeWithChronicle(const fs::path& file) {
    std::error_code ec;
    fs::remove(historyPathFor(file), ec);
    fs::remove(file, ec);
}

} // namespace

HangupFolders hangupFolders() {
    std::error_code ec;
    // With an error code current_path gives an empty path instead of throwing, and saveHangup
    // skips empty folders.
    return {stateFolder(), autosaveFolder(), fs::current_path(ec)};
}

HangupKept saveHangup(const GameState& state, const History& history,
                      const fs::path& previous) noexcept {
    try {
        // The overload called here catches its own exceptions; this try is for hangupFolders,
        // whose paths need memory.
        return saveHangup(state, history, previous, hangupFolders());
    } catch (...) {
        return {HangupKeptIn::Lost, {}};
    }
}

HangupKept saveHangup(const GameState& state, const History& history, const fs::path& previous,
                      const HangupFolders& folders) noexcept {
    // Runs parallel to HangupFolders: entry i names the place of folders[i], so both orders must
    // change together.
    constexpr HangupKeptIn kWhere[] = {HangupKeptIn::StateFolder, HangupKeptIn::AutosaveFolder,
                                       HangupKeptIn::CurrentFolder};
    try {
        for (std::size_t i = 0; i < folders.size(); ++i) {
            const fs::path& folder = folders[i];
            if (folder.empty() || !makeFolder(folder))
                continue;
            // The paths are compared as written, not resolved on disk: a previous file whose
            // folder is spelled differently gets a fresh name and is removed after the save.
            const fs::path file = !previous.empty() && previous.parent_path() == folder
                                      ? previous
                                      : freshName(folder);
            // A failed write is not the end, the next folder is tried; previous is still untouched
            // if it lies in another folder.
            if (saveGameAndHistory(state, history, file) != SaveResult::Saved)
                continue;
            // Only now, with the new copy written, may the older one go; removed earlier, a failed
            // save would leave neither.
            if (!previous.empty() && file != previous)
                removeWithChronicle(previous);
            return {kWhere[i], file};
        }
    } catch (...) {
    }
    // Reached when no folder took the game, and also when an exception ended the loop.
    return {HangupKeptIn::Lost, {}};
}

std::string hangupSentence(const HangupKept& kept) {
    const std::string where = kept.file.string();
    switch (kept.where) {
    case HangupKeptIn::Nothing:
        return {};
    case HangupKeptIn::StateFolder:
        return N_("marvola: Das nicht gespeicherte Spiel wurde gesichert; der nächste Start "
                  "bietet es an.");
    case HangupKeptIn::AutosaveFolder:
        return fmt::format(N_("marvola: Das nicht gespeicherte Spiel wurde in „{}“ gesichert; der "
                              "nächste Start bietet es an."),
                           where);
    case HangupKeptIn::CurrentFolder:
        return fmt::format(N_("marvola: Das nicht gespeicherte Spiel wurde in „{}“ gesichert."),
                           where);
    case HangupKeptIn::Lost:
        // Leaves the switch for the sentence at the end, the only one that reports a failure.
        break;
    }
    return N_("marvola: Das nicht gespeicherte Spiel konnte nicht gesichert werden.");
}

// Only the names a hang-up gives: an autosave of a player called
// "hangup-1" ("hangup-1 150 v.Chr.sav") is an autosave.
bool isHangupSaveName(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (stem == "hangup")
        return true;
    // The length test refuses a bare "hangup-", for which all_of would be true with nothing left
    // to check. Digits and hyphens cover time, process and the added number.
    return stem.size() > kPrefix.size() && stem.rfind(kPrefix, 0) == 0 &&
           std::all_of(stem.begin() + kPrefix.size(), stem.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

std::vector<fs::path> hangupSavesToOffer() {
    struct Entry {
        fs::path path;
        fs::file_time_type time;
    };
    std::vector<Entry> found;
    for (const fs::path& folder : {stateFolder(), autosaveFolder()}) {
        if (folder.empty())
            continue;
        std::error_code ec;
        // A missing folder sets ec at once and the loop does not run; an error on the way ends
        // this folder only, keeping what was found.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            const fs::path& p = it->path();
            // The extension is tested here because a chronicle has the same stem and
            // isHangupSaveName accepts it too.
            if (p.extension() == ".sav" && isHangupSaveName(p) && it->is_regular_file(fileError))
                found.push_back({p, it->last_write_time(fileError)});
        }
    }
    std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        // Saves of equal file time are ordered by name, the larger first, so that of two names
        // differing only in the second the later one leads.
        return a.time != b.time ? a.time > b.time : a.path.filename() > b.path.filename();
    });
    std::vector<fs::path> files;
    for (Entry& e : found)
        files.push_back(std::move(e.path));
    return files;
}

} // namespace marvola::persist
