#pragma once
#include "ui/Chart.h"

#include <QFrame>
#include <QString>
#include <vector>

namespace marvola::qt {

// A chart control: the figure's values over the years as a line in a sunken
// frame, captioned with the figure's label, the first and last year under the
// axis and the largest value at the top. Without points only the frame shows.
// Screen readers hear the label as its name and the values as its description,
// since the drawing alone tells them nothing.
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

// "202 v.Chr: 4000, 201 v.Chr: 3600".
QString describeChart(const std::vector<ui::ChartPoint>& points);

} // namespace marvola::qt
