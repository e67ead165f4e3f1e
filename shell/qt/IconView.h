// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace marvola::qt {

// An icon control: the drawing of the named icon, scaled to the largest square
// its rectangle holds and centred in it. An unknown name shows nothing.
class IconView : public QWidget {
  public:
    explicit IconView(QWidget* parent);

    void setIconName(const QString& name);
    const QString& iconName() const { return name_; }
    // True when a drawing was found for the name.
    bool hasDrawing() const { return renderer_.isValid(); }
    QRect drawingRect() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString name_;
    QSvgRenderer renderer_;
};

} // namespace marvola::qt
