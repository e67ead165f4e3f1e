// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle's chart on the desktop: drawn from the dialog's points, named
// for screen readers after the figure shown, and empty while there is nothing
// to draw.
#include "QtTestSupport.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "shell/game/HistoryWindow.h"
#include "shell/qt/ChartView.h"
#include "ui/NullServices.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marvola::qt {
namespace {

using namespace ids::history_window;

// Four year ends from 202 v.Chr. on, the fortune falling and the land growing.
History fourYears() {
    History h;
    GameState s;
    for (int i = 0; i < 4; ++i) {
        s.money = 4000 - 400 * i;
        s.land = 10 + 5 * i;
        h.append(recordOfYearEnd(static_cast<int16_t>(202 - i), false, s, {}));
    }
    return h;
}

// The pixels inside the chart's frame that are not the colour of its corner,
// where nothing but the background ever lies.
int inkedPixels(QWidget& chart) {
    const QImage image = chart.grab().toImage();
    const QRect inside = chart.contentsRect().adjusted(1, 1, -1, -1);
    const QRgb background = image.pixel(inside.topLeft());
    int inked = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != background)
                ++inked;
    return inked;
}

QString accessibleText(QWidget& w, QAccessible::Text t) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
    return a != nullptr ? a->text(t) : QString();
}

struct Chronicle {
    explicit Chronicle(const History& history)
        : dialog(services, history), model(*resources::findTemplate(kName), dialog) {
        model.open();
    }
    ui::NullServices services;
    HistoryWindow dialog;
    ui::DialogWindow model;
};

TEST(DesktopChart, DrawsThePickedFigureAndNamesItForScreenReaders) {
    const History history = fourYears();
    Chronicle chronicle(history);
    TemplateDialog window(chronicle.model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* chart = testing::controlById(window, kChart);
    ASSERT_NE(qobject_cast<ChartView*>(chart), nullptr);
    EXPECT_GT(inkedPixels(*chart), 100);
    testing::saveScreenshot(window, QStringLiteral("CHRONIK_chart"));
    EXPECT_EQ(accessibleText(*chart, QAccessible::Name), QStringLiteral("Vermögen"));
    EXPECT_EQ(accessibleText(*chart, QAccessible::Description),
              QStringLiteral("202 v.Chr: 4000, 201 v.Chr: 3600, 200 v.Chr: 3200, 199 v.Chr: 2800"));

    // On the mark: the radio button is wider than its text, and Qt takes a
    // click beside the text for no click at all.
    QWidget* land = testing::controlById(window, kFirstFigure + static_cast<int>(Figure::Land));
    ASSERT_NE(land, nullptr);
    QTest::mouseClick(land, Qt::LeftButton, {}, QPoint(6, land->height() / 2));
    EXPECT_EQ(accessibleText(*chart, QAccessible::Name), QStringLiteral("Land"));
    EXPECT_EQ(accessibleText(*chart, QAccessible::Description),
              QStringLiteral("202 v.Chr: 10, 201 v.Chr: 15, 200 v.Chr: 20, 199 v.Chr: 25"));
    EXPECT_GT(inkedPixels(*chart), 100);
}

TEST(DesktopChart, AChronicleWithoutYearsShowsOnlyTheFrame) {
    const History history;
    Chronicle chronicle(history);
    TemplateDialog window(chronicle.model, QApplication::font(), nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* chart = testing::controlById(window, kChart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(inkedPixels(*chart), 0);
    EXPECT_EQ(accessibleText(*chart, QAccessible::Description), QString());
}

// A lone year is still drawn, and a loss as readily as a gain.
TEST(DesktopChart, OneYearAndALossAreDrawn) {
    ChartView chart(nullptr);
    chart.resize(300, 120);
    chart.setChart(QStringLiteral("Vermögen"), {{"202 v.Chr", -500.0}});
    EXPECT_GT(inkedPixels(chart), 20);
    EXPECT_EQ(describeChart(chart.points()), QStringLiteral("202 v.Chr: -500"));
}

struct ScaleCase {
    const char* name;
    std::vector<double> values;
    std::vector<QString> marks; // from the top down
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ChartScale : public ::testing::TestWithParam<ScaleCase> {};

// The scale names the highest value, zero and a lowest value below zero, each
// level with where its value is drawn, and has room for the widest of them.
TEST_P(ChartScale, NamesTheLimitsWhereTheyLie) {
    const ScaleCase& c = GetParam();
    std::vector<ui::ChartPoint> points;
    for (const double v : c.values)
        points.push_back({std::to_string(202 - points.size()) + " v.Chr", v});
    const QFontMetrics fm(QApplication::font());
    const QRect area(0, 0, 300, 150);
    const ChartLayout layout = layoutChart(area, fm, points);
    ASSERT_FALSE(layout.plot.isEmpty());
    std::vector<QString> texts;
    for (const auto& mark : layout.marks) {
        texts.push_back(mark.text);
        EXPECT_EQ(mark.y, layout.yOf(mark.value)) << mark.text.toStdString();
        EXPECT_LE(fm.horizontalAdvance(mark.text), layout.axisX - area.left() - 2)
            << mark.text.toStdString();
        if (mark.value == 0.0) {
            EXPECT_EQ(mark.y, layout.zeroY);
        }
    }
    EXPECT_EQ(texts, c.marks);
    for (std::size_t i = 1; i < layout.marks.size(); ++i)
        EXPECT_GE(layout.marks[i].y - layout.marks[i - 1].y, fm.height()) << texts[i].toStdString();
    // The line spans the plot: the highest value at its top, the lowest (or
    // zero, when nothing lies below it) at its bottom.
    EXPECT_EQ(layout.marks.back().y, layout.plot.bottom());
    if (layout.marks.size() > 1) {
        EXPECT_EQ(layout.marks.front().y, layout.plot.top());
    }
    const double lowest = *std::min_element(c.values.begin(), c.values.end());
    EXPECT_EQ(layout.yOf(std::min(lowest, 0.0)), layout.plot.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartScale,
    ::testing::Values(ScaleCase{"GainsStandOnZero", {4000, 3600, 3200}, {"4000", "0"}},
                      ScaleCase{
                          "ALossHasItsOwnMarkBelowZero", {-500, 300, -1200}, {"300", "0", "-1200"}},
                      ScaleCase{"OnlyLossesHangFromZero", {-300, -100}, {"0", "-300"}},
                      // Zero's mark would cover the lowest; its line stays.
                      ScaleCase{"ALossTooSmallToPartFromZero", {5000, -1}, {"5000", "-1"}},
                      ScaleCase{"NothingButZero", {0}, {"0"}},
                      ScaleCase{"FractionsKeepTheirDigits", {0.5, -0.25}, {"0.5", "0", "-0.25"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The lowest value's mark is drawn, left of the axis and below the zero line.
TEST(DesktopChart, ALossIsMarkedBelowTheZeroLine) {
    ChartView chart(nullptr);
    chart.resize(300, 150);
    chart.setChart(QStringLiteral("Vermögen"), {{"202 v.Chr", 3000.0}, {"201 v.Chr", -12000.0}});
    const QImage image = chart.grab().toImage();
    const QRect area = chart.contentsRect().adjusted(3, 1, -3, -1);
    const ChartLayout layout = layoutChart(area, QFontMetrics(chart.font()), chart.points());
    ASSERT_EQ(layout.marks.size(), 3U);
    const QRgb background = image.pixel(chart.contentsRect().adjusted(1, 1, -1, -1).topLeft());
    int inked = 0;
    for (int y = layout.zeroY + 3; y <= area.bottom(); ++y)
        for (int x = area.left(); x < layout.axisX - 2; ++x)
            if (image.pixel(x, y) != background)
                ++inked;
    EXPECT_GT(inked, 20);
    testing::saveScreenshot(chart, QStringLiteral("chart_loss"));
}

} // namespace
} // namespace marvola::qt
