// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace marvola {

// Time of day in hundredths of a second since midnight (0 to 8639999).
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int32_t hundredthsSinceMidnight() const = 0;
};

class SystemClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override;
};

// Supplies draws in place of the generator (the script driver's queue). Each
// hook returns nothing to let the generator answer that draw itself.
class DrawOverride {
  public:
    virtual ~DrawOverride() = default;
    virtual std::optional<uint16_t> below(uint16_t range) = 0;
    virtual std::optional<double> real() = 0;
};

// The program's one pseudo-random generator: a 32-bit linear congruential
// generator seeded from the time of day. Seeding twice at the same clock value
// repeats the draws, which the campaign relies on.
class Random {
  public:
    explicit Random(const Clock& clock);

    // A whole number from 0 to n - 1 with n taken as unsigned 16-bit; 0 for n = 0.
    uint16_t below(int64_t n);
    // A value in [0, 1).
    double real();
    void seedFromClock();
    void seed(uint32_t value) { state_ = value; }
    uint32_t state() const { return state_; }

    void setClock(const Clock& clock) { clock_ = &clock; }
    const Clock& clock() const { return *clock_; }
    DrawOverride* drawOverride() const { return override_; }
    void setOverride(DrawOverride* source) { override_ = source; }

  private:
    uint32_t next();

    const Clock* clock_;
    DrawOverride* override_ = nullptr;
    uint32_t state_ = 0;
};

// The generator every rule draws from.
Random& gameRandom();

} // namespace marvola
