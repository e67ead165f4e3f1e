#include "persist/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace marvola::persist {
namespace {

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

std::string temporaryName(const std::filesystem::path& folder) {
    static unsigned counter = 0;
    return (folder /
            (".marvola-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp"))
        .string();
}

// A name of our own beside the target; O_EXCL makes sure we never write into
// someone else's file, and the mode lets the umask decide as for any new file.
int createTemporary(const std::filesystem::path& folder, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Gives the unnamed file fd a name of our own in the folder.
bool nameUnnamed(int fd, const std::filesystem::path& folder, std::string& name) {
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
bool writeUnnamed(const std::filesystem::path& folder, std::string_view bytes,
                  std::string& temporary) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        return false;
    }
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

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // the rename is done; a folder that cannot sync is no failure
        ::close(fd);
    }
}

} // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Temporary kind) {
    if (path.empty() || !path.has_filename()) {
        return false;
    }
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    std::string temporary;
    bool ok = kind == Temporary::UnnamedWherePossible && writeUnnamed(folder, bytes, temporary);
    if (!ok) {
        const int fd = createTemporary(folder, temporary);
        if (fd < 0) {
            return false;
        }
        ok = writeAndSync(fd, bytes);
    }
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace marvola::persist
