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
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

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

} // namespace
} // namespace marvola::qt
