// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "pictures/Canvas.h"

namespace pictures {

// The title picture, 589 x 438: the game's name above a temple at sunset,
// framed by laurel.
Canvas drawTitlePicture();

// The map, 627 x 384: the Mediterranean with the seven trading ports.
Canvas drawMap();

} // namespace pictures
