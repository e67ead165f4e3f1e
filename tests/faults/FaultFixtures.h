// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "persist/SavedGame.h"
#include "sim/GameState.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace marvola::faults {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A fresh folder per test, removed again at the end (and unmounted first when
// a test mounted a file system on it).
class TempFolder {
  public:
    TempFolder() {
        static int n = 0;
        path_ = fs::temp_directory_path() /
                ("marvola-faults-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // A small tmpfs on a folder inside; false where this process may not mount.
    bool mountSmall(const fs::path& at, int kib);
    bool remountReadOnly(const fs::path& at);

  private:
    fs::path path_;
    std::vector<fs::path> mounts_;
};

// Runs body in a child process that is ended after the given seconds, so that
// a fault that comes back as a hang fails its test instead of stopping the
// suite, and a process limit set inside stays there. What body returned, or
// nothing when the child did not end by itself.
std::optional<std::string> inChild(const std::function<std::string()>& body, unsigned seconds = 60);

// Two estates that differ in every stored field.
inline GameState estateA() {
    GameState s;
    s.resetForNewGame("Gaius Fortis");
    s.rankIndex = 3;
    s.money = 123456;
    s.land = 700;
    s.slaves = 900;
    s.goods = {1, 2, 3, 4, 5, 6, 7, 8};
    s.tradeShips = {1, 0, 2, 0, 3, 0, 4};
    return s;
}

inline GameState estateB() {
    GameState s;
    s.resetForNewGame("Marcus Prudens");
    s.rankIndex = 11;
    s.money = -98765;
    s.land = 31000;
    s.slaves = 15001;
    s.year = 33;
    s.afterChrist = true;
    s.goods = {80, 70, 60, 50, 40, 30, 20, 10};
    s.privateerShips = 5;
    s.pricesStale = false;
    return s;
}

// What a file holds, as the saver would write it again; empty when it does not load.
inline std::string loadedAs(const fs::path& p) {
    GameState s;
    if (persist::loadGame(s, p) != persist::LoadResult::Loaded)
        return {};
    return persist::encodeSavedGame(s);
}

} // namespace marvola::faults
