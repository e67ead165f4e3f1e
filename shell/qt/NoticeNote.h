// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

namespace marvola::qt {

// A word to the player that asks for nothing: a small note at the top of the
// window in front, or a window of its own when none is shown. It never takes
// the focus from the dialog below, goes after a few seconds or at a click on
// it, and screen readers hear it as an alert.
class NoticeNote final : public QLabel {
    Q_OBJECT
  public:
    NoticeNote(const QString& text, QWidget* window);

    // How long a text stays: long enough to be read once.
    static int showMilliseconds(const QString& text);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void placeOn(QWidget* window);
};

} // namespace marvola::qt
