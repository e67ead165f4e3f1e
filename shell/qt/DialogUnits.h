// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

#include <QFont>
#include <QRect>

namespace marvola::qt {

// Maps dialog units to pixels from the dialog font, so that a template keeps its
// proportions at any font size: x in quarters of the average character width, y
// in eighths of the character height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    // Both edges are mapped, so that rectangles which touch in dialog units touch
    // in pixels too, without gaps or overlaps from rounding.
    QRect rect(const ui::Rect& r) const;
    QSize size(int width, int height) const { return {x(width), y(height)}; }

    double charWidth() const { return charWidth_; }
    int charHeight() const { return charHeight_; }

  private:
    double charWidth_;
    int charHeight_;
};

} // namespace marvola::qt
