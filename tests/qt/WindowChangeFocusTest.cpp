// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever window goes, the one below it is the active window again with a
// control focused: keys reach the game and a screen reader hears where they go.
#include "QtTestSupport.h"
#include "resources/MainWindowIds.h"
#include "resources/WarIds.h"
#include "shell/game/Game.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/QtServices.h"
#include "sim/Random.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace marvola::qt {
namespace {

using testing::asDialog;
using testing::click;
using testing::Player;
namespace main_window = ids::main_window;
namespace main_menu = ids::main_menu;

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

// Gives the focus as a desktop's window manager does, which the offscreen
// platform has none of: when a window goes, the one it stood above is
// activated at once, while Qt may still be taking the window apart.
class WindowManager final : public QObject {
  public:
    WindowManager() { qApp->installEventFilter(this); }
    ~WindowManager() override { qApp->removeEventFilter(this); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto* gone = static_cast<QWidget*>(watched);
        if (!gone->isWindow() || gone->windowType() == Qt::Popup || gone->parentWidget() == nullptr)
            return false;
        QWidget* below = gone->parentWidget()->window();
        if (!below->isVisible() || below->windowHandle() == nullptr)
            return false;
        below->windowHandle()->requestActivate();
        // Only the window system's news, not the player's next step.
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
        return false;
    }
};

// The main window is back in charge: nothing else of the game is shown, it is
// the active window, and one of its controls has the focus.
void expectInCharge(QWidget& main, const std::string& after) {
    SCOPED_TRACE("after " + after);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main; }))
        << "active: "
        << (QApplication::activeWindow() == nullptr
                ? std::string("none")
                : QApplication::activeWindow()->objectName().toStdString());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &main && w->isVisible() && w->objectName() != QStringLiteral("notice"))
            ADD_FAILURE() << "still shown: " << w->objectName().toStdString() << " "
                          << w->windowTitle().toStdString();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->window(), &main);
    EXPECT_NE(asDialog(main).focusedControl(), -1) << focus->objectName().toStdString();
}

// Types into the file name field until Qt's completer offers its list, then
// takes the file while the list is still open, as a key that reaches the
// field past the list does (the accessibility bridge hands keys on so).
void chooseWithCompletionsOpen(QWidget& w, const QString& path) {
    auto& dialog = static_cast<QFileDialog&>(w);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(edit->completer(), nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, path.left(path.size() - 5));
    // The folder is read in the background; the list opens once it is.
    QCompleter* completer = edit->completer();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        if (!completer->popup()->isVisible())
            completer->complete();
        return completer->popup()->isVisible();
    }));
    edit->setText(path);
    static_cast<QDialog&>(dialog).accept();
}

TEST(WindowChange, LeavesTheMainWindowActiveWithAControlFocused) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const QString saved = QStringLiteral(MARVOLA_TEST_DATA "/full.sav");
    const std::string main(main_window::kName);
    Player player;
    player.whenever("picture", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); });
    for (const char* report :
         {"BILANZ1", "BILANZ2", "BILANZ3", "BILANZ4", "INFORMATION", "HEIRAT", "BILANZ5"})
        player.whenever(report, [](QWidget& w) { testing::pressDefault(w); });
    player.then(main, [](QWidget& w) { testing::chooseMenu(asDialog(w), main_menu::kNew); })
        .then("textInput",
              [](QWidget& w) {
                  auto* edit = static_cast<NameEntryDialog&>(w).edit();
                  QTest::keyClicks(edit, QStringLiteral("Gaius"));
                  QTest::keyClick(edit, Qt::Key_Return);
              })
        .then(std::string(ids::intro::kName), [](QWidget& w) { testing::pressDefault(w); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "the introduction");
                  testing::clickControl(asDialog(w), main_window::kWar);
              })
        .then(std::string(ids::war_menu::kName),
              [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "the war menu");
                  testing::chooseMenu(asDialog(w), main_menu::kLoad);
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("Abbrechen")); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "the question, cancelled");
                  testing::chooseMenu(asDialog(w), main_menu::kLoad);
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); })
        .then("fileChoice", [](QWidget& w) { static_cast<QDialog&>(w).reject(); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "the file choice, cancelled");
                  testing::chooseMenu(asDialog(w), main_menu::kLoad);
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); })
        .then("fileChoice", [&](QWidget& w) { chooseWithCompletionsOpen(w, saved); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "a load");
                  testing::chooseMenu(asDialog(w), main_menu::kLoad);
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); })
        .then("fileChoice",
              [](QWidget& w) {
                  auto* edit = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  ASSERT_NE(edit, nullptr);
                  edit->setText(QStringLiteral(MARVOLA_TEST_DATA "/truncated.sav"));
                  static_cast<QDialog&>(w).accept();
              })
        .then("error", [](QWidget& w) { click(w, QStringLiteral("OK")); })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "a load refused");
                  testing::clickControl(asDialog(w), main_window::kEndOfYear);
              })
        .then(main,
              [](QWidget& w) {
                  expectInCharge(w, "a year end");
                  testing::chooseMenu(asDialog(w), main_menu::kQuit);
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); });
    WindowManager windowManager;
    player.start();
    FixedClock clock;
    Random random(clock);
    random.seedFromClock();
    QtServices services(QApplication::font());
    EXPECT_EQ(runGame(services, random), 0);
    EXPECT_TRUE(player.finished());
    qunsetenv("XDG_STATE_HOME");
}

} // namespace
} // namespace marvola::qt
