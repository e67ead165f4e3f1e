// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola {

// A popularity or standing gain as the event report shows it: four decimals
// after a decimal point, e.g. "0.0000" or "1.0000".
std::string formatGain(double gain);

} // namespace marvola
