// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <limits>

// Sums and products of the estate's counts stop at the 32-bit bounds: a fortune
// that overflows must not turn into a debt.
namespace marvola {

inline int32_t clampToInt32(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

inline int32_t satAdd(int32_t a, int64_t b) {
    return clampToInt32(int64_t{a} + b);
}
inline int32_t satSub(int32_t a, int64_t b) {
    return clampToInt32(int64_t{a} - b);
}
inline int32_t satMul(int32_t a, int32_t b) {
    return clampToInt32(int64_t{a} * int64_t{b});
}

// In-place forms for the many "field += amount" bookings.
inline void addTo(int32_t& field, int64_t amount) {
    field = satAdd(field, amount);
}
inline void subtractFrom(int32_t& field, int64_t amount) {
    field = satSub(field, amount);
}

} // namespace marvola
