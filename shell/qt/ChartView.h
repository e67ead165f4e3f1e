// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Chart.h"

#include <QFrame>
#include <QRect>
#include <QString>
#include <vector>

class QFontMetrics;

namespace marvola::qt {

// A chart control: the figure's values over the years as a line in a sunken
// frame, captioned with the figure's label, the first and last year under the
// axis, and a scale beside it: the largest value, zero, and the lowest value
// when it lies below zero, each where its value lies, with the zero line
// across. Without points only the frame shows. Screen readers hear the label
// as its name and the values as its description, since the drawing alone
// tells them nothing.
class ChartView final : public QFrame {
    Q_OBJECT
  public:
    explicit ChartView(QWidget* parent);

    void setChart(const QString& label, std::vector<ui::ChartPoint> points);
    const std::vector<ui::ChartPoint>& points() const { return points_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString label_;
    std::vector<ui::ChartPoint> points_;
};

// Where the parts of a chart go in the area inside its frame.
struct ChartLayout {
    struct Mark {
        double value = 0.0;
        QString text;
        int y = 0; // the middle of the text, level with the value
    };
    QRect plot;    // where the line goes; empty when the area is too small
    int axisX = 0; // the value axis, right of the widest mark
    double top = 0.0;
    double bottom = 0.0;
    std::vector<Mark> marks; // from the top down
    int zeroY = 0;

    int yOf(double value) const;
    int xOf(std::size_t i, std::size_t count) const;
};
ChartLayout layoutChart(const QRect& area, const QFontMetrics& fm,
                        const std::vector<ui::ChartPoint>& points);

// "202 v.Chr: 4000, 201 v.Chr: 3600".
QString describeChart(const std::vector<ui::ChartPoint>& points);

} // namespace marvola::qt
