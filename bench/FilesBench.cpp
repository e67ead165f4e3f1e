// SPDX-License-Identifier: GPL-3.0-or-later
// Saving, loading and the bitmap reader, each beside the plain file operation
// on the same bytes that bench/run compares it with.
#include "persist/SavedGame.h"
#include "shell/platform/Bitmap.h"
#include "sim/GameState.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace marvola::bench {
namespace {

namespace fs = std::filesystem;

// The files live where TMPDIR points, so that bench/run can put them on the
// disk the game saves to rather than in memory.
const fs::path gFolder = [] {
    fs::path p = fs::temp_directory_path() / ("marvola-bench-" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
}();
struct RemoveFolder {
    ~RemoveFolder() {
        std::error_code ec;
        fs::remove_all(gFolder, ec);
    }
} gRemoveFolder;

const fs::path& benchFolder() {
    return gFolder;
}

GameState savedEstate() {
    GameState s;
    s.resetForNewGame("Gaius Benchmarkus");
    s.rankIndex = 9;
    s.money = 123456789;
    s.land = 20000;
    s.slaves = -15000;
    s.goods = {1, 22, 333, 4444, 55555, 666666, 7777777, 88888888};
    s.tradeShips = {1, 2, 3, 4, 5, 6, 7};
    s.year = 120;
    return s;
}

// The plain read the readers are measured against: one read of the whole
// file into a buffer of its size.
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// The safe way to replace a file, and nothing more: a temporary file, its
// bytes synced to the disk, renamed over the target, and the folder synced so
// that the rename itself is on the disk, as the game's save does it.
bool writeSafely(const fs::path& path, const std::string& bytes) {
    const std::string temporary = path.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0)
        return false;
    const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    ok = ::fsync(folder) == 0;
    return ::close(folder) == 0 && ok;
}

void BM_SaveGame(benchmark::State& st) {
    const GameState s = savedEstate();
    const fs::path path = benchFolder() / "save.sav";
    for (auto _ : st)
        if (persist::saveGame(s, path) != persist::SaveResult::Saved)
            st.SkipWithError("saving failed");
}
BENCHMARK(BM_SaveGame)->UseRealTime();

void BM_WriteSameBytesSafely(benchmark::State& st) {
    const std::string bytes = persist::encodeSavedGame(savedEstate());
    const fs::path path = benchFolder() / "raw.sav";
    for (auto _ : st)
        if (!writeSafely(path, bytes))
            st.SkipWithError("writing failed");
}
BENCHMARK(BM_WriteSameBytesSafely)->UseRealTime();

void BM_LoadGame(benchmark::State& st) {
    const fs::path path = benchFolder() / "load.sav";
    persist::saveGame(savedEstate(), path);
    GameState s;
    for (auto _ : st)
        if (persist::loadGame(s, path) != persist::LoadResult::Loaded)
            st.SkipWithError("loading failed");
}
BENCHMARK(BM_LoadGame);

void BM_ReadSameBytes(benchmark::State& st) {
    const fs::path path = benchFolder() / "load.sav";
    persist::saveGame(savedEstate(), path);
    for (auto _ : st)
        benchmark::DoNotOptimize(readWhole(path));
}
BENCHMARK(BM_ReadSameBytes);

// An 8-bit picture of 2048 x 1536 pixels, three megabytes of pixel data.
fs::path largeBitmap() {
    static const fs::path path = [] {
        constexpr int w = 2048, h = 1536;
        const int64_t row = dibRowSize(w, 8);
        const uint32_t offset = 14 + 40 + 4 * 256;
        std::string s(offset + static_cast<std::size_t>(row * h), '\0');
        auto put = [&s](std::size_t at, uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                s[at + i] = static_cast<char>(v >> (8 * i));
        };
        s[0] = 'B';
        s[1] = 'M';
        put(2, static_cast<uint32_t>(s.size()), 4);
        put(10, offset, 4);
        put(14, 40, 4);
        put(18, w, 4);
        put(22, h, 4);
        put(26, 1, 2);
        put(28, 8, 2);
        for (int i = 0; i < 256; ++i)
            put(54 + 4 * i, static_cast<uint32_t>(i * 0x010307), 4);
        for (std::size_t i = offset; i < s.size(); ++i)
            s[i] = static_cast<char>(i * 7 + i / 2048);
        const fs::path p = benchFolder() / "large.bmp";
        std::ofstream(p, std::ios::binary) << s;
        return p;
    }();
    return path;
}

void BM_LoadBitmapFile(benchmark::State& st) {
    const fs::path path = largeBitmap();
    for (auto _ : st) {
        BitmapResult r = loadBitmapFile(path);
        if (!r.ok())
            st.SkipWithError("the picture was not read");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_LoadBitmapFile)->Unit(benchmark::kMicrosecond);

void BM_ReadBitmapBytes(benchmark::State& st) {
    const fs::path path = largeBitmap();
    for (auto _ : st)
        benchmark::DoNotOptimize(readWhole(path));
}
BENCHMARK(BM_ReadBitmapBytes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace marvola::bench
