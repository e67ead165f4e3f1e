// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "pictures/Canvas.h"

namespace pictures {

// A 5 x 7 capital font of our own, enough for inscriptions and map labels.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = 6; // cells from one letter to the next

// Width in pixels of text drawn at the given cell size.
float textWidth(std::string_view text, float cell);

// Square cells: crisp small text.
void drawText(Canvas& c, std::string_view text, Pt topLeft, float cell, Rgb colour);

// Round strokes joining the cells: smooth large lettering.
void drawStrokeText(Canvas& c, std::string_view text, Pt topLeft, float cell, float weight,
                    Rgb colour);

} // namespace pictures
