// SPDX-License-Identifier: GPL-3.0-or-later
// A year end with its autosave, early in a game and after thousands of years:
// the autosave adds the new year to the chronicle, so the two cost the same.
#include "bench/HeadlessServices.h"
#include "persist/Autosave.h"
#include "shell/game/YearEndReports.h"
#include "sim/GameState.h"
#include "sim/History.h"
#include "sim/Random.h"
#include "sim/YearTurn.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace marvola::bench {
namespace {

class SteadyClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 654321; }
};

// The autosaves go to a folder of this run under the temporary folder (the
// build tree's disk in bench/run), emptied before each benchmark.
void freshStateHome(const std::string& name) {
    const auto home = std::filesystem::temp_directory_path() /
                      ("marvola-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("XDG_STATE_HOME", home.c_str(), 1);
    ::setenv("MARVOLA_AUTOSAVE", "1", 1);
}

void yearEnd(GameState& s, History& history, Random& random, YearEndReports& reports) {
    const int16_t closedYear = s.year;
    const bool closedAfterChrist = s.afterChrist;
    YearTurn(s, random, reports).run();
    history.append(recordOfYearEnd(closedYear, closedAfterChrist, s, reports.takeShown()));
}

// Arg: the years the chronicle holds before the first timed year end.
void BM_YearEndWithAutosave(benchmark::State& st) {
    freshStateHome("years" + std::to_string(st.range(0)));
    SteadyClock clock;
    Random random(clock);
    HeadlessServices services;
    YearEndReports reports(services, [] {});
    GameState s;
    s.resetForNewGame("Benchmarkus");
    s.money = 2000000;
    s.land = 5000;
    s.slaves = 6000;
    s.ships = 10;
    History history;
    for (int64_t i = 0; i < st.range(0); ++i)
        yearEnd(s, history, random, reports);
    persist::autosave(s, history);
    for (auto _ : st) {
        yearEnd(s, history, random, reports);
        benchmark::DoNotOptimize(persist::autosave(s, history));
    }
    std::filesystem::remove_all(std::getenv("XDG_STATE_HOME"));
}
BENCHMARK(BM_YearEndWithAutosave)
    ->Arg(0)
    ->Arg(4000)

    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace marvola::bench
