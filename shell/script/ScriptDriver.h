// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/Random.h"

#include <iosfwd>

namespace marvola::script {

// Runs the whole program on the command stream in; returns the exit status.
int runScript(std::istream& in, std::ostream& out, Random& random);

} // namespace marvola::script
