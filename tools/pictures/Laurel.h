// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Canvas.h"

namespace pictures {

// A laurel branch along a circular arc from angle a0 to a1 (radians, y down),
// its leaves in pairs pointing towards a1.
void drawLaurelBranch(Canvas& c, Pt centre, float radius, float a0, float a1, float leafLength);

} // namespace pictures
