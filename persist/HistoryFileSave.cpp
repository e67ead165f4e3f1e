// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AtomicFile.h"
#include "persist/HistoryFile.h"
#include "persist/HistoryJson.h"
#include "persist/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace marvola::persist {

namespace fs = std::filesystem;

namespace {

// The chronicle this process wrote last: which file it is and what it holds,
// so that the next save of the same game only adds the year ends since. A file
// changed by anyone else no longer matches and is written whole.
struct Written {
    fs::path path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::string playerName;
    std::size_t records = 0;
    std::optional<HistoryRecord> last;
};

// A few: the player's own save and the autosave each go on from their own.
constexpr std::size_t kWrittenKept = 4;
std::mutex writtenMutex;
std::vector<Written> written; // the newest first

void remember(Written w) {
    std::erase_if(written, [&](const Written& o) {
        return o.path == w.path || (o.device == w.device && o.inode == w.inode);
    });
    written.insert(written.begin(), std::move(w));
    if (written.size() > kWrittenKept)
        written.resize(kWrittenKept);
}
void (*betweenTheFiles)() = nullptr;

bool writeAllAt(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return true;
}

bool sameFile(const struct stat& st, const Written& w) {
    return S_ISREG(st.st_mode) && st.st_dev == w.device && st.st_ino == w.inode &&
           st.st_size == w.size;
}

// The history goes on from what the file holds: the same player, and the
// record it ended with is where the history stands at that count.
bool goesOnFrom(const Written& w, const History& history, const std::string& playerName) {
    if (w.playerName != playerName || history.size() < w.records)
        return false;
    if (w.records == 0)
        return true;
    return w.last && history.records()[w.records - 1] == *w.last;
}

// Adds the new records to the end of the file and then counts them in its
// header, each step synced. What was there before comes back on any failure.
struct Addition {
    int fd = -1;
    off_t oldSize = 0;
    std::string oldHeader;
    off_t newSize = 0;

    ~Addition() {
        if (fd >= 0)
            ::close(fd);
    }
    bool undo() const {
        return ::ftruncate(fd, oldSize) == 0 && writeAllAt(fd, oldHeader, 0) && ::fsync(fd) == 0;
    }
};

// Opened only when it is still the file written last, unchanged.
bool addRecords(Addition& a, const Written& w, const fs::path& path, std::string_view records,
                std::string_view header) {
    a.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    struct stat st {};
    if (a.fd < 0 || ::fstat(a.fd, &st) != 0 || !sameFile(st, w)) {
        errno = ESTALE;
        return false;
    }
    a.oldSize = st.st_size;
    a.oldHeader.resize(header.size());
    if (::pread(a.fd, a.oldHeader.data(), a.oldHeader.size(), 0) !=
            static_cast<ssize_t>(header.size()) ||
        a.oldHeader.back() != '\n')
        return false;
    a.newSize = a.oldSize + static_cast<off_t>(records.size());
    if (!writeAllAt(a.fd, records, a.oldSize) || ::fdatasync(a.fd) != 0 ||
        !writeAllAt(a.fd, header, 0) || ::fdatasync(a.fd) != 0) {
        const int why = errno;
        a.undo();
        errno = why;
        return false;
    }
    return true;
}

void syncFolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<Written> describe(const fs::path& path, const std::string& playerName,
                                const History& history) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    Written w{path, st.st_dev, st.st_ino, st.st_size, playerName, history.size(), std::nullopt};
    if (!history.empty())
        w.last = history.records().back();
    return w;
}

} // namespace

void setBetweenTheFilesHook(void (*hook)()) noexcept {
    betweenTheFiles = hook;
}

SaveResult saveGameAndHistory(const GameState& state, const History& history,
                              const fs::path& savedGame) noexcept {
    try {
        // A path that names no file would give its chronicle a name of its own.
        if (savedGame.filename().empty() || savedGame.filename() == "." ||
            savedGame.filename() == "..") {
            errno = EISDIR;
            return SaveResult::Failed;
        }
        const std::lock_guard lock(writtenMutex);
        const std::string game = encodeSavedGame(state);
        const std::string playerName = nameAsSaved(state);
        const fs::path historyPath = historyPathFor(savedGame);

        // Carried on where a chronicle this process wrote is still as it
        // wrote it, and either is the file to save to or, for a new name in
        // the same folder, can be linked to it.
        std::optional<Addition> added;
        Written* from = nullptr;
        bool linked = false;
        struct stat target {};
        const bool targetThere = ::stat(historyPath.c_str(), &target) == 0;
        const bool targetAbsent = !targetThere && errno == ENOENT;
        for (Written& w : written) {
            if (!goesOnFrom(w, history, playerName))
                continue;
            const bool same = targetThere && sameFile(target, w);
            const bool linkable = targetAbsent && historyPath.parent_path() == w.path.parent_path();
            // The one that needs the fewest records added.
            if (same || (linkable && (!from || w.records > from->records))) {
                from = &w;
                linked = !same;
            }
            if (same)
                break;
        }
        if (from) {
            std::string records;
            for (std::size_t i = from->records; i < history.size(); ++i)
                records += historyRecordLine(history.records()[i]);
            const std::string header = historyHeaderLine(playerName, state, history.size());
            if (header.size() == kHistoryHeaderWidth &&
                static_cast<std::size_t>(from->size) + records.size() <= kMaxHistoryBytes) {
                added.emplace();
                if (!addRecords(*added, *from, from->path, records, header)) {
                    added.reset();
                } else if (linked && ::link(from->path.c_str(), historyPath.c_str()) != 0) {
                    added->undo();
                    added.reset();
                } else if (linked) {
                    syncFolderOf(historyPath);
                }
            }
        }

        std::string before;
        bool hadBefore = false;
        if (!added) {
            // Written whole: what was there comes back if the game fails.
            hadBefore = readSmallFile(historyPath, kMaxHistoryBytes, before) == SmallFileRead::Read;
            if (!writeFileAtomically(historyPath, encodeHistory(history, state)))
                return SaveResult::Failed;
        }
        if (betweenTheFiles)
            betweenTheFiles();
        if (writeFileAtomically(savedGame, game)) {
            if (auto w = describe(historyPath, playerName, history))
                remember(std::move(*w));
            return SaveResult::Saved;
        }
        const int why = errno;
        std::error_code ec;
        if (added) {
            added->undo();
            if (linked)
                fs::remove(historyPath, ec);
        } else if (hadBefore) {
            writeFileAtomically(historyPath, before);
        } else {
            fs::remove(historyPath, ec);
        }
        errno = why;
        return SaveResult::Failed;
    } catch (...) {
        errno = ENOMEM;
        return SaveResult::Failed;
    }
}

} // namespace marvola::persist
