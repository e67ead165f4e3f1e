// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Picture.h"

#include <QDialog>
#include <QImage>

namespace marvola::qt {

// A picture at its own size in a window of fixed size, without scroll bars: a
// larger picture is cut at the right and bottom. A click into it, Enter, Space,
// Esc or closing it ends it. While minimised the window shows a shrunken copy
// as its icon.
class PictureWindow : public QDialog {
  public:
    PictureWindow(const ui::PictureView& view, QWidget* parent);

    const QImage& image() const { return image_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QImage image_;
    bool framed_;
    bool miniatureDrawn_ = false;
};

// The picture in the display's colours; a display of two colours shows it
// inverted. Null for a picture whose indices fall short of its size.
QImage toImage(const ui::Picture& picture, bool monochrome);

} // namespace marvola::qt
