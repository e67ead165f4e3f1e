// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Harvest.h"

#include "sim/Saturating.h"

#include <algorithm>
#include <cmath>

namespace marvola {

int32_t computeHarvest(int32_t land, int32_t slaves) {
    if (land <= 0 || slaves <= 0)
        return 0;
    if (slaves > 15000 || land > 20000)
        return satMul(std::min(land, slaves), 200);

    // Exact in 64 bits; within these bounds it would fit 32 bits as well.
    const int64_t l = land;
    const int64_t s = slaves;
    const int64_t x = 2 * l * s - s * s - l;

    // The order of the floating-point steps decides the last bit, and with it
    // the truncation for inputs that land on a whole number.
    const double inverse = 1.0 / (static_cast<double>(land) * 1.3);
    double v = static_cast<double>(x) / static_cast<double>(land);
    v *= static_cast<double>(slaves);
    v *= inverse;
    return clampToInt32(static_cast<int64_t>(std::trunc(v)) * 225);
}

} // namespace marvola
