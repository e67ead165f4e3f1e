// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace marvola::test_support {

// The newest hang-up save under a state home (STATE/marvola/hangup-….sav),
// else STATE/marvola/hangup.sav, the name older runs gave it, which the start
// still offers: a test may put a game there, and exists() tells whether a run
// kept one.
inline std::filesystem::path keptHangupSave(const std::filesystem::path& stateHome) {
    namespace fs = std::filesystem;
    const fs::path folder = stateHome / "marvola";
    fs::path newest = folder / "hangup.sav";
    fs::file_time_type newestTime = fs::file_time_type::min();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code fileError;
        if (p.extension() != ".sav" || p.filename().string().rfind("hangup", 0) != 0)
            continue;
        const auto t = it->last_write_time(fileError);
        if (!fileError && (t > newestTime || (t == newestTime && p > newest))) {
            newest = p;
            newestTime = t;
        }
    }
    return newest;
}

} // namespace marvola::test_support
