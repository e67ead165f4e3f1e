// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola::qt {

// Whether the desktop front end can start: a platform chosen through
// QT_QPA_PLATFORM, or a reachable X or Wayland display. Otherwise why names
// what is missing, so that the player reads one clear line instead of the
// toolkit's abort.
bool displayAvailable(std::string& why);

} // namespace marvola::qt
