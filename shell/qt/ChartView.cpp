#include "shell/qt/ChartView.h"

#include "shell/qt/QtText.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <utility>

namespace marvola::qt {

namespace {

// Plain digits for the amounts of the game; fractions (popularity) keep theirs.
QString valueText(double value) {
    return QString::number(value, 'g', 12);
}

} // namespace

QString describeChart(const std::vector<ui::ChartPoint>& points) {
    QStringList parts;
    for (const auto& p : points)
        parts << toQt(p.label) + QStringLiteral(": ") + valueText(p.value);
    return parts.join(QStringLiteral(", "));
}

ChartView::ChartView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void ChartView::setChart(const QString& label, std::vector<ui::ChartPoint> points) {
    // Asked after every event; only a change repaints.
    if (label == label_ && points == points_)
        return;
    label_ = label;
    points_ = std::move(points);
    setAccessibleName(label_);
    setAccessibleDescription(describeChart(points_));
    update();
}

void ChartView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (points_.empty())
        return;
    QPainter painter(this);
    const QFontMetrics fm(font());
    const QColor ink =
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.setPen(ink);

    const QRect area = contentsRect().adjusted(3, 1, -3, -1);
    const int lineHeight = fm.height();
    painter.drawText(QRect(area.left(), area.top(), area.width(), lineHeight),
                     Qt::AlignHCenter | Qt::AlignTop, label_);

    double top = points_.front().value;
    double bottom = top;
    for (const auto& p : points_) {
        top = std::max(top, p.value);
        bottom = std::min(bottom, p.value);
    }
    // Zero stays in view, so that a loss lies below the line and a gain above.
    top = std::max(top, 0.0);
    bottom = std::min(bottom, 0.0);
    const QString topText = valueText(top);
    const int axisX = area.left() + fm.horizontalAdvance(topText) + 4;
    const QRect plot(QPoint(axisX + 2, area.top() + lineHeight + 2),
                     QPoint(area.right() - 2, area.bottom() - lineHeight - 2));
    if (plot.width() < 2 || plot.height() < 2)
        return;

    painter.drawText(
        QRect(area.left(), plot.top() - lineHeight / 2, axisX - area.left() - 2, lineHeight),
        Qt::AlignRight | Qt::AlignVCenter, topText);
    const QRect under(plot.left(), plot.bottom() + 2, plot.width(), lineHeight);
    painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, toQt(points_.front().label));
    if (points_.size() > 1)
        painter.drawText(under, Qt::AlignRight | Qt::AlignTop, toQt(points_.back().label));

    const double span = top - bottom;
    auto yOf = [&](double v) {
        if (span <= 0.0)
            return plot.bottom();
        return plot.bottom() - static_cast<int>((v - bottom) / span * plot.height() + 0.5);
    };
    auto xOf = [&](std::size_t i) {
        if (points_.size() == 1)
            return plot.center().x();
        return plot.left() + static_cast<int>(static_cast<double>(i) * plot.width() /
                                                  static_cast<double>(points_.size() - 1) +
                                              0.5);
    };

    const int zeroY = yOf(0.0);
    painter.drawLine(axisX, plot.top(), axisX, plot.bottom());
    painter.drawLine(axisX, zeroY, plot.right(), zeroY);

    QPen line(ink, 2);
    painter.setPen(line);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPolygon polyline;
    for (std::size_t i = 0; i < points_.size(); ++i)
        polyline << QPoint(xOf(i), yOf(points_[i].value));
    if (points_.size() > 1)
        painter.drawPolyline(polyline);
    // A lone year is a dot; a line needs two.
    painter.setBrush(ink);
    for (const QPoint& p : std::as_const(polyline))
        painter.drawEllipse(p, 2, 2);
}

} // namespace marvola::qt
