#include "sim/GainFormat.h"

#include <fmt/format.h>

namespace marvola {

std::string formatGain(double gain) {
    std::string text = fmt::format("{:.4f}", gain);
    // A tiny negative value would round to "-0.0000"; a gain of nothing reads
    // the same whichever side it came from.
    if (text == "-0.0000")
        text.erase(0, 1);
    return text;
}

} // namespace marvola
