// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "sim/GameState.h"

namespace marvola::persist::testing {

// Supplies saved-game tests with their material: paths into the test data folder, whole-file reads
// and writes, a folder that removes itself and a filled GameState. Tests save or write into a
// TempFolder, load again and compare the result with a known state. Both file streams are binary,
// so line ends and code page bytes pass through unchanged.
inline std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(MARVOLA_TEST_DATA) / name;
}

inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// A fresh folder per test, removed again at the end.
class TempFolder {
  public:
    TempFolder() {
        // The process id keeps test programs that run at the same time apart, the counter keeps
        // apart the folders of one process.
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("marvola-persist-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have taken rights away from the folder, which would block its removal. The
        // error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// A state with a different value in every stored field, and values in the
// unstored ones that a load must not touch.
inline GameState busyState() {
    GameState s;
    s.rankIndex = 7;
    s.money = -1234567;
    s.land = 2500;
    s.slaves = 340;
    s.ships = 12;
    s.soldiers = 800;
    s.riders = 45;
    s.year = 150;
    s.afterChrist = false;
    s.clientDonations = 10000;
    s.buildingDonations = 20000;
    s.nobleBribes = 30000;
    for (int i = 0; i < kGoodsCount; ++i) {
        // Consecutive values, 101, 102 and so on, so that a swapped or shifted slot fails the
        // comparison.
        s.goods[i] = 101 + i;
    }
    s.soldiersAtWar = 300;
    s.ridersAtWar = 20;
    s.privateerShips = 3;
    for (int i = 0; i < kPortCount; ++i) {
        s.tradeShips[i] = 1 + i;
    }
    s.pricesStale = false;
    s.playerName = "Jörg";
    return s;
}

} // namespace marvola::persist::testing
