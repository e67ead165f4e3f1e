// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/faults/FaultFixtures.h"

#include <cerrno>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marvola::faults {

// Mounts and unmounts small file systems inside a test's folder, and runs a function in a forked
// child whose answer comes back through a pipe. Mounts are noted as they succeed and undone in
// reverse, since a later one may lie inside an earlier one, and only then is the folder removed.
TempFolder::~TempFolder() {
    for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it)
        ::umount2(it->c_str(), MNT_DETACH);
    // With an error code remove_all reports failures there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

bool TempFolder::mountSmall(const fs::path& at, int kib) {
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(kib) + "k";
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return false;
    mounts_.push_back(at);
    return true;
}

// Changes the mount already at this place, so there is no second entry for the destructor to undo.
bool TempFolder::remountReadOnly(const fs::path& at) {
    return ::mount("tmpfs", at.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

std::optional<std::string> inChild(const std::function<std::string()>& body, unsigned seconds) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(seconds);
        // Stays 1 when body throws, so the parent returns nothing.
        int status = 1;
        try {
            const std::string answer = body();
            status = 0;
            // A write may take only part of the answer; the loop goes on from there.
            for (std::size_t at = 0; at < answer.size();) {
                const ssize_t n = ::write(channel[1], answer.data() + at, answer.size() - at);
                if (n <= 0) {
                    status = 1;
                    break;
                }
                at += static_cast<std::size_t>(n);
            }
        } catch (...) {
        }
        ::_exit(status); // neither the test runner's end nor its reports
    }
    ::close(channel[1]);
    // Read to the end before waiting: a child with more to say than the pipe holds would otherwise
    // block in write while the parent waits for it.
    std::string answer;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        answer.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by the alarm did not exit by itself, so even a partly read answer is dropped.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

} // namespace marvola::faults
