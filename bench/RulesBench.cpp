// SPDX-License-Identifier: GPL-3.0-or-later
// The hot rules: a whole year end, the keypad calculator and the amount reading.
#include "actions/AmountReading.h"
#include "actions/Calculator.h"
#include "bench/HeadlessServices.h"
#include "shell/game/YearEndReports.h"
#include "sim/GameState.h"
#include "sim/Random.h"
#include "sim/YearTurn.h"

#include <benchmark/benchmark.h>

#include <string_view>

namespace marvola::bench {
namespace {

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 123456; }
};

// An estate with something under way everywhere, so that every step of the
// year end has work: ships at sea and privateering, troops at war, donations,
// and a year in which the wedding falls due.
GameState busyEstate() {
    GameState s;
    s.resetForNewGame("Benchmarkus");
    s.money = 2000000;
    s.land = 5000;
    s.slaves = 6000;
    s.ships = 10;
    s.soldiers = 3000;
    s.riders = 400;
    s.soldiersAtWar = 1500;
    s.ridersAtWar = 200;
    s.privateerShips = 3;
    s.tradeShips = {1, 1, 1, 1, 1, 1, 1};
    s.clientDonations = 50000;
    s.buildingDonations = 50000;
    s.nobleBribes = 50000;
    s.year = 175; // becomes 174: the wedding of the first period
    s.marriageDelay = 1;
    return s;
}

void BM_YearTurn(benchmark::State& st) {
    FixedClock clock;
    Random random(clock);
    HeadlessServices services;
    YearEndReports reports(services, [] {});
    const GameState start = busyEstate();
    for (auto _ : st) {
        GameState s = start;
        YearTurn(s, random, reports).run();
        benchmark::DoNotOptimize(s.money);
    }
    st.counters["reports/turn"] =
        static_cast<double>(services.dialogs) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_YearTurn);

// 1234 + 567 * 8 = / 3 = then C: every branch a player uses.
void BM_CalculatorKeys(benchmark::State& st) {
    constexpr std::string_view keys = "1234+567*8=/3=C";
    for (auto _ : st) {
        Calculator c;
        for (char k : keys)
            c.pressKey(k);
        c.pressKey('9');
        c.pressKey(Calculator::kBackspace);
        benchmark::DoNotOptimize(c.displayText().data());
    }
}
BENCHMARK(BM_CalculatorKeys);

void BM_ReadAmount(benchmark::State& st) {
    constexpr std::string_view texts[] = {"42", "   -2147483", "$7FFFFFFF", "12 3", "Error", ""};
    for (auto _ : st)
        for (std::string_view t : texts)
            benchmark::DoNotOptimize(readAmount(t));
}
BENCHMARK(BM_ReadAmount);

} // namespace
} // namespace marvola::bench
