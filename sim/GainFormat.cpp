// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/GainFormat.h"

#include <cmath>
#include <fmt/format.h>

namespace marvola {

std::string formatGain(double gain) {
    if (!std::isfinite(gain))
        return fmt::format("{:.4f}", gain);
    // Halves go away from zero, so the decision needs the exact decimal
    // digits of the double: printf's rounding would send an exact half such
    // as 0.03125 to the even neighbour. fmt writes them exactly; 1100 places
    // hold every digit a double has after the point.
    std::string digits = fmt::format("{:.1100f}", std::fabs(gain));
    const std::size_t point = digits.find('.');
    const bool roundUp = digits[point + 5] >= '5';
    digits = digits.substr(0, point) + digits.substr(point + 1, 4);
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    digits.insert(digits.size() - 4, ".");
    // A gain of nothing reads the same whichever side it came from.
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    return gain < 0 && !zero ? "-" + digits : digits;
}

} // namespace marvola
