// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace marvola::persist {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

constexpr std::string_view kTemporaryPrefix = ".marvola-";
constexpr std::string_view kTemporarySuffix = ".tmp";

// Beyond a file-size limit the kernel ends the process with SIGXFSZ before
// write() can answer EFBIG; ignored, the save fails like on a full disk and the
// game goes on. A handler the program installed itself is left alone.
void answerFileSizeLimitsWithAnError() {
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
        return true;
    }();
    (void)done;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string temporaryName(const fs::path& folder) {
    static std::atomic<unsigned> counter = 0;
    return (folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                      std::to_string(counter++) + std::string(kTemporarySuffix)))
        .string();
}

// The process that named a temporary file of ours, from the name alone;
// nothing for every other name.
std::optional<pid_t> saverOf(std::string_view name) {
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix)) {
        return std::nullopt;
    }
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 10 || dash + 1 == name.size() ||
        name.size() - dash - 1 > 20 || name[0] == '0') {
        return std::nullopt;
    }
    long long pid = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == dash) {
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        if (i < dash) {
            pid = pid * 10 + (c - '0');
        }
    }
    // Zero and negative numbers would name process groups, not one process.
    if (pid <= 0 || pid > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<pid_t>(pid);
}

// A saver killed between naming its temporary file and renaming it leaves the
// file behind; the next save into the folder removes those whose process is
// gone. One whose saver may still run (or runs as another user) stays.
void removeStaleTemporaries(const fs::path& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    const int at = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<pid_t> saver = saverOf(entry->d_name);
        if (!saver || *saver == ::getpid()) {
            continue;
        }
        struct stat info {};
        if (::fstatat(at, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode)) {
            continue;
        }
        if (::kill(*saver, 0) == -1 && errno == ESRCH) {
            ::unlinkat(at, entry->d_name, 0); // if it fails, the next save tries again
        }
    }
    ::closedir(dir);
}

// The file a save to path writes: where path is a symbolic link, the file it
// names (link after link), so that the link stays and its file is replaced.
// Nothing when the links go round in a circle.
std::optional<fs::path> followLinks(fs::path path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec || target.empty()) {
            errno = ec ? ec.value() : ENOENT;
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// What the replaced file was, for the new one to be the same: its owner where
// this process may give it away, and its permission bits in any case. A file
// system that keeps neither (FAT, say) shows one mode for all files anyway.
void takeOver(int fd, const struct stat* replaced) {
    if (replaced == nullptr) {
        return;
    }
    // Either may be refused (another user's file, a file system without
    // owners); the save goes on with what the new file has.
    if (::fchown(fd, replaced->st_uid, replaced->st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), replaced->st_gid) != 0) {
    }
    if (::fchmod(fd, replaced->st_mode & 07777) != 0) {
    }
}

// The mode a temporary file is created with: as any new file where there is
// none yet; only the owner's while it waits to take on a replaced file's mode,
// so that no one else reads it before the rename who could not read the target.
mode_t creationMode(const struct stat* replaced) {
    return replaced == nullptr ? 0666 : 0600;
}

// A name of our own beside the target; O_EXCL makes sure we never write into
// someone else's file.
int createTemporary(const fs::path& folder, const struct stat* replaced, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, creationMode(replaced));
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives the unnamed file fd a name of our own in the folder.
bool nameUnnamed(int fd, const fs::path& folder, std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool writeAndSync(int fd, std::string_view bytes) {
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

// The bytes in a file without a name until they are on the disk, so that a
// saver killed while writing leaves nothing behind; it gets its name only to be
// renamed over the target at once. False, and no file left, where anything
// fails, the file system or a missing /proc not allowing it included.
bool writeUnnamed(const fs::path& folder, const struct stat* replaced, std::string_view bytes,
                  std::string& temporary) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(replaced));
    if (fd < 0) {
        return false;
    }
    takeOver(fd, replaced);
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        ::close(fd);
        return false;
    }
    const bool named = nameUnnamed(fd, folder, temporary);
    const bool closed = ::close(fd) == 0;
    if (named && !closed) {
        ::unlink(temporary.c_str());
    }
    return named && closed;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the rename is done; a folder that cannot sync is no failure
        ::close(fd);
    }
}

} // namespace

bool writeFileAtomically(const fs::path& given, std::string_view bytes, Temporary kind) {
    answerFileSizeLimitsWithAnError();
    if (given.empty() || !given.has_filename()) {
        errno = given.empty() ? ENOENT : EISDIR;
        return false;
    }
    const std::optional<fs::path> resolved = followLinks(given);
    if (!resolved || !resolved->has_filename()) {
        if (resolved)
            errno = EISDIR;
        return false;
    }
    const fs::path& path = *resolved;
    fs::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    // Only a regular file is replaced; a folder, a device or a FIFO in its
    // place stays what it is.
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        errno = S_ISDIR(existing.st_mode) ? EISDIR : ENODEV;
        return false;
    }
    if (!exists && errno != ENOENT) {
        return false;
    }
    const struct stat* replaced = exists ? &existing : nullptr;
    removeStaleTemporaries(folder);

    std::string temporary;
    bool ok =
        kind == Temporary::UnnamedWherePossible && writeUnnamed(folder, replaced, bytes, temporary);
    if (!ok) {
        const int fd = createTemporary(folder, replaced, temporary);
        if (fd < 0) {
            return false;
        }
        takeOver(fd, replaced);
        ok = writeAndSync(fd, bytes);
    }
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int why = errno; // the player is told this, not how the cleaning up went
        ::unlink(temporary.c_str());
        errno = why;
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace marvola::persist
