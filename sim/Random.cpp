// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Random.h"

#include <chrono>
#include <ctime>

namespace marvola {

// Turns the local time of day into a seed and the seed into draws. seedFromClock() sets state_,
// each next() moves it one step on, and below() and real() scale the result unless an override
// answers first, in which case state_ stays put.
int32_t SystemClock::hundredthsSinceMidnight() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    const auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return static_cast<int32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
                                centis);
}

Random::Random(const Clock& clock) : clock_(&clock) {}

uint32_t Random::next() {
    state_ = state_ * 134775813u + 1u;
    return state_;
}

uint16_t Random::below(int64_t n) {
    // Just the low 16 bits count: 65536 becomes 0 and -1 becomes 65535.
    const auto range = static_cast<uint16_t>(static_cast<uint64_t>(n) & 0xFFFFu);
    if (override_ != nullptr) {
        if (auto v = override_->below(range))
            return *v;
    }
    // Scales the high half instead of taking a remainder, because the low bits of such a generator
    // repeat quickly. With high = 32768 and range = 30 the draw is 15.
    const uint32_t high = next() >> 16;
    return static_cast<uint16_t>((high * range) >> 16);
}

double Random::real() {
    if (override_ != nullptr) {
        if (auto v = override_->real())
            return *v;
    }
    return static_cast<double>(next()) / 4294967296.0;
}

void Random::seedFromClock() {
    // The seed packs the time of day as hour:minute in the low and
    // second:hundredth in the high half, so that a pinned clock gives one seed.
    int32_t t = clock_->hundredthsSinceMidnight();
    if (t < 0)
        t = 0;
    const uint32_t hund = static_cast<uint32_t>(t % 100);
    const uint32_t sec = static_cast<uint32_t>(t / 100 % 60);
    const uint32_t min = static_cast<uint32_t>(t / 6000 % 60);
    const uint32_t hour = static_cast<uint32_t>(t / 360000 % 24);
    // 12:34:56.78 gives 0x384E0C22.
    state_ = ((sec << 8 | hund) << 16) | (hour << 8 | min);
}

Random& gameRandom() {
    static SystemClock systemClock;
    static Random random(systemClock);
    return random;
}

} // namespace marvola
