// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "pictures/Canvas.h"

namespace pictures {

// Reduces the canvas to 256 colours (median cut, then error diffusion) and writes
// it as an uncompressed 8-bit Windows 3.0 bitmap, rows bottom-up. False when the
// file cannot be written.
bool writeDib8(const Canvas& canvas, const std::string& path);

} // namespace pictures
