// SPDX-License-Identifier: GPL-3.0-or-later
// Double clicks on the desktop, sent as the window system sends them (with
// their own times and screen places): the second press of a double click never
// reaches the window that its first click opened, and every other press does.
#include "QtTestSupport.h"
#include "resources/MainWindowIds.h"
#include "resources/YearEndIds.h"
#include "shell/game/Game.h"
#include "shell/qt/QtServices.h"
#include "sim/Random.h"

#include <QApplication>
#include <QPointer>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

using testing::asDialog;
using testing::Player;

// The left button as the window system reports it, to the window on top; the
// test keeps its own clock, far from any press before it.
class Pointer {
  public:
    Pointer() { now_ += 100000; }
    int64_t now() const { return now_; }
    void press(QPoint at, int afterMs) { send(QEvent::MouseButtonPress, at, afterMs); }
    void release(QPoint at, int afterMs) { send(QEvent::MouseButtonRelease, at, afterMs); }
    void click(QPoint at, int afterMs) {
        press(at, afterMs);
        release(at, 40);
    }

  private:
    static void send(QEvent::Type type, QPoint at, int afterMs) {
        now_ += afterMs;
        QWidget* top = QApplication::activeModalWidget();
        ASSERT_NE(top, nullptr);
        QWindow* window = top->windowHandle();
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, window->mapFromGlobal(QPointF(at)), QPointF(at), held,
                            Qt::LeftButton, type, Qt::NoModifier, static_cast<int>(now_));
        QApplication::processEvents();
    }
    static inline int64_t now_ = 1000000;
};

QPoint centreOf(QWidget& w) {
    return w.mapToGlobal(w.rect().center());
}

// Moves the window so that the control lies under the pointer, as a report
// centred on the main window lies under its lowest buttons.
void putUnder(QWidget& window, QWidget& control, QPoint at) {
    window.move(window.pos() + (at - centreOf(control)));
    QApplication::processEvents();
}

int interval() {
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}
int distance() {
    return QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

// The main window's template: "Ende der Runde" opens a report, "Handel"
// opens nothing here.
class Opener final : public ui::Dialog {
  public:
    explicit Opener(ui::DialogServices& services) : Dialog(std::string(ids::main_window::kName)) {
        on(ids::main_window::kEndOfYear, [this, &services](ui::DialogView&) {
            ++opened;
            Report report(reportPressed);
            services.runModal(report);
        });
        on(ids::main_window::kTrade, [this](ui::DialogView&) { ++tradePressed; });
    }
    int opened = 0;
    int tradePressed = 0;
    int reportPressed = 0;

  private:
    class Report final : public ui::Dialog {
      public:
        explicit Report(int& pressed) : Dialog(std::string(ids::event::kName)) {
            on(ids::event::kContinue, [&pressed](ui::DialogView& view) {
                ++pressed;
                view.end(ids::event::kContinue);
            });
        }
    };
};

struct DoubleClickCase {
    const char* name;
    int onId;     // the main window's button double-clicked
    int secondMs; // from the first release to the second press
    int secondDx; // how far from the first press, across
    bool third;   // a third click follows the second
    int reportByMouse;
    int tradePressed;
};

void PrintTo(const DoubleClickCase& c, std::ostream* os) {
    *os << c.name;
}

class DoubleClicks : public ::testing::TestWithParam<DoubleClickCase> {};

// The second half of the click lands on the report's "Weiter"; whatever the
// mouse left open, Enter goes on at once, since keys are never held back.
TEST_P(DoubleClicks, OnlyPressesThatAreNoSecondHalfArrive) {
    const DoubleClickCase& c = GetParam();
    const int secondMs = c.secondMs < 0 ? interval() - 40 : c.secondMs;
    const int secondDx = c.secondDx < 0 ? distance() : c.secondDx;
    QtServices services(QApplication::font());
    Opener opener(services);
    Pointer pointer;
    QPoint at;
    bool reportLeftOpen = false;
    Player player;
    player.then(std::string(ids::main_window::kName), [&](QWidget& w) {
        QWidget* button = testing::controlById(asDialog(w), c.onId);
        ASSERT_NE(button, nullptr);
        at = centreOf(*button);
        pointer.click(at, 0);
        // A button that opens nothing takes the second half of the click.
        if (c.onId != ids::main_window::kEndOfYear) {
            pointer.click(at + QPoint(secondDx, 0), secondMs);
            w.close();
        }
    });
    if (c.onId == ids::main_window::kEndOfYear)
        player
            .then(std::string(ids::event::kName),
                  [&](QWidget& w) {
                      QPointer<QWidget> report(&w);
                      putUnder(w, *testing::controlById(asDialog(w), ids::event::kContinue), at);
                      pointer.click(at + QPoint(secondDx, 0), secondMs);
                      if (c.third && report != nullptr && report->isVisible())
                          pointer.click(at, 100);
                      reportLeftOpen = report != nullptr && report->isVisible();
                      if (reportLeftOpen)
                          QTest::keyClick(&w, Qt::Key_Return);
                  })
            .then(std::string(ids::main_window::kName), [](QWidget& w) { w.close(); });
    player.start();
    services.runModal(opener);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(opener.tradePressed, c.tradePressed);
    if (c.onId == ids::main_window::kEndOfYear) {
        EXPECT_EQ(opener.opened, 1);
        EXPECT_EQ(reportLeftOpen, c.reportByMouse == 0);
        // By the mouse or else by Enter, once.
        EXPECT_EQ(opener.reportPressed, 1);
    }
}

// -1: just inside the interval or the distance.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClicks,
    ::testing::Values(DoubleClickCase{"SecondPressIntoTheOpenedWindowIsSwallowed",
                                      ids::main_window::kEndOfYear, 120, 0, false, 0, 0},
                      DoubleClickCase{"SwallowedUpToTheIntervalAndTheDistance",
                                      ids::main_window::kEndOfYear, -1, -1, false, 0, 0},
                      DoubleClickCase{"APressAfterTheIntervalArrives", ids::main_window::kEndOfYear,
                                      500, 0, false, 1, 0},
                      DoubleClickCase{"APressFurtherAwayArrives", ids::main_window::kEndOfYear, 120,
                                      12, false, 1, 0},
                      DoubleClickCase{"AThirdPressArrives", ids::main_window::kEndOfYear, 120, 0,
                                      true, 1, 0},
                      DoubleClickCase{"ADoubleClickThatOpensNothingPressesTwice",
                                      ids::main_window::kTrade, 120, 0, false, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoubleClicks, TheTableReachesBeyondTheLimits) {
    // The cases after the interval and further away lie outside the limits.
    EXPECT_LT(interval(), 500 + 40);
    EXPECT_LT(distance(), 12);
}

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

// The whole game: a double click on "Ende der Runde" plays one year, and the
// first report that opens under the pointer stays until it is answered.
TEST(DoubleClicks, OnTheEndOfTheYearPlaysOneYearAndKeepsTheFirstReport) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    Pointer pointer;
    QPoint at;
    QString yearBefore;
    int reportsLeftOpen = 0;
    int reports = 0;
    Player player;
    player.whenever("picture", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); });
    for (const char* report :
         {"BILANZ1", "BILANZ2", "BILANZ3", "BILANZ4", "INFORMATION", "HEIRAT", "BILANZ5"})
        player.whenever(report, [&](QWidget& w) {
            if (reports++ == 0) {
                auto& dialog = asDialog(w);
                const int weiter = ui::keyboard::enterTarget(dialog.model(), -1);
                ASSERT_NE(weiter, ui::keyboard::kNone);
                QPointer<QWidget> first(&w);
                putUnder(w, *dialog.controlWidget(static_cast<std::size_t>(weiter)), at);
                pointer.click(at, 120);
                if (first != nullptr && first->isVisible())
                    ++reportsLeftOpen;
                else
                    return;
            }
            testing::pressDefault(w);
        });
    player
        .then(std::string(ids::main_window::kName),
              [&](QWidget& w) {
                  yearBefore = testing::shownText(asDialog(w), ids::main_window::kYear);
                  QWidget* end = testing::controlById(asDialog(w), ids::main_window::kEndOfYear);
                  ASSERT_NE(end, nullptr);
                  at = centreOf(*end);
                  pointer.click(at, 0);
              })
        .then(std::string(ids::main_window::kName),
              [&](QWidget& w) {
                  EXPECT_NE(testing::shownText(asDialog(w), ids::main_window::kYear), yearBefore);
                  w.close();
              })
        .then("question", [](QWidget& w) { testing::click(w, QStringLiteral("OK")); });
    player.start();
    FixedClock clock;
    Random random(clock);
    random.seedFromClock();
    QtServices services(QApplication::font());
    Game game(services, random);
    game.openAtStart(MARVOLA_TEST_DATA "/full.sav");
    game.run();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(reportsLeftOpen, 1);
    // Two year ends would have shown the main window in between.
    EXPECT_EQ(std::count(player.seen().begin(), player.seen().end(), "MARVOLA"), 2);
    qunsetenv("XDG_STATE_HOME");
}

} // namespace
} // namespace marvola::qt
