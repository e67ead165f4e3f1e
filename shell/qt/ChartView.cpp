// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/ChartView.h"

#include "shell/qt/QtText.h"

#include <QFontMetrics>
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

int ChartLayout::yOf(double value) const {
    const double span = top - bottom;
    // The span is zero when every value is 0, because layoutChart pulls zero into the range; such
    // a line lies on the bottom row instead of dividing by zero.
    if (span <= 0.0)
        return plot.bottom();
    // Pixel rows grow downwards, so the value's share of the span is taken off the bottom. With
    // height - 1, top lands exactly on the plot's first row: for a range of 0 to 4000 and a height
    // of 101, the value 3600 lies 90 rows above the bottom.
    return plot.bottom() - static_cast<int>((value - bottom) / span * (plot.height() - 1) + 0.5);
}

int ChartLayout::xOf(std::size_t i, std::size_t count) const {
    // A single point has no interval to divide by, so it goes in the middle.
    if (count <= 1)
        return plot.center().x();
    // The first point falls on the left edge and the last on the right: with a width of 101 and 5
    // points, they stand 25 pixels apart.
    return plot.left() +
           static_cast<int>(
               static_cast<double>(i) * (plot.width() - 1) / static_cast<double>(count - 1) + 0.5);
}

ChartLayout layoutChart(const QRect& area, const QFontMetrics& fm,
                        const std::vector<ui::ChartPoint>& points) {
    ChartLayout layout;
    if (points.empty())
        return layout;
    layout.top = points.front().value;
    layout.bottom = layout.top;
    for (const auto& p : points) {
        layout.top = std::max(layout.top, p.value);
        layout.bottom = std::min(layout.bottom, p.value);
    }
    // Zero stays in view, so that a loss lies below the line and a gain above.
    layout.top = std::max(layout.top, 0.0);
    // From here on bottom <= 0 <= top holds, so the zero line falls inside the plot.
    layout.bottom = std::min(layout.bottom, 0.0);

    // Collected from the top down and without a second zero: values from -50 to -10 give 0 and
    // -50, while 3600 to 4000 give 4000 and 0.
    std::vector<double> values{layout.top};
    if (layout.top > 0.0)
        values.push_back(0.0);
    if (layout.bottom < 0.0)
        values.push_back(layout.bottom);
    int widest = 0;
    for (const double v : values)
        widest = std::max(widest, fm.horizontalAdvance(valueText(v)));

    const int lineHeight = fm.height();
    layout.axisX = area.left() + widest + 4;
    // One line of text stays free above the plot for the caption and one below it for the first
    // and last label.
    layout.plot = QRect(QPoint(layout.axisX + 2, area.top() + lineHeight + 2),
                        QPoint(area.right() - 2, area.bottom() - lineHeight - 2));
    // An empty plot tells paintEvent to stop after the caption; the marks and zeroY are left
    // unset, as yOf needs a usable height.
    if (layout.plot.width() < 2 || layout.plot.height() < 2) {
        layout.plot = QRect();
        return layout;
    }
    layout.zeroY = layout.yOf(0.0);
    // The highest and the lowest value always; zero where it leaves room to
    // read them (its line is drawn all the same).
    for (const double v : values) {
        const int y = layout.yOf(v);
        // With a line height of 15, a plot height of 101 and a range of -400 to 4000, zero lies 9
        // rows above the bottom, so its text would run into that of -400 and is left out.
        if (v == 0.0 && v != layout.top && v != layout.bottom &&
            (y - layout.yOf(layout.top) < lineHeight || layout.yOf(layout.bottom) - y < lineHeight))
            continue;
        layout.marks.push_back({v, valueText(v), y});
    }
    return layout;
}

ChartView::ChartView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void ChartView::setChart(const QString& label, std::vector<ui::ChartPoint> points) {
    // Asked after every event; only a change repaints.
    if (label == label_ && points == points_)
        return;
    label_ = label;
    // The parameter is empty after the move, so the description below has to be built from the
    // member.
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
    const ChartLayout layout = layoutChart(area, fm, points_);
    const QRect& plot = layout.plot;
    if (plot.isEmpty())
        return;

    // Each text is centred on its mark's row and ends two pixels short of the axis, where the tick
    // begins.
    for (const auto& mark : layout.marks)
        painter.drawText(
            QRect(area.left(), mark.y - lineHeight / 2, layout.axisX - area.left() - 2, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, mark.text);
    const QRect under(plot.left(), plot.bottom() + 2, plot.width(), lineHeight);
    painter.drawText(under, Qt::AlignLeft | Qt::AlignTop, toQt(points_.front().label));
    if (points_.size() > 1)
        painter.drawText(under, Qt::AlignRight | Qt::AlignTop, toQt(points_.back().label));

    painter.drawLine(layout.axisX, plot.top(), layout.axisX, plot.bottom());
    painter.drawLine(layout.axisX, layout.zeroY, plot.right(), layout.zeroY);
    // A tick beside each value of the scale.
    for (const auto& mark : layout.marks)
        painter.drawLine(layout.axisX - 2, mark.y, layout.axisX, mark.y);

    QPen line(ink, 2);
    painter.setPen(line);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPolygon polyline;
    for (std::size_t i = 0; i < points_.size(); ++i)
        polyline << QPoint(layout.xOf(i, points_.size()), layout.yOf(points_[i].value));
    if (points_.size() > 1)
        painter.drawPolyline(polyline);
    // A lone year is a dot; a line needs two.
    painter.setBrush(ink);
    // The const view keeps Qt's shared container from detaching, which would copy the points.
    for (const QPoint& p : std::as_const(polyline))
        painter.drawEllipse(p, 2, 2);
}

} // namespace marvola::qt
