// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on the desktop front end, played with the mouse.
#include "shell/game/Game.h"
#include "QtTestSupport.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/QtServices.h"
#include "sim/Random.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

using testing::asDialog;
using testing::buttonWithText;
using testing::click;
using testing::Player;

// Runs whole games through runGame with the Qt services while a Player answers the windows by
// their object names. Each test first registers the standing answers of answerTheRest, then queues
// its own steps in the order the windows must come, and hands the Player to play(), which starts
// it and returns the game's exit status. Afterwards the tests look at the list of windows seen.
// Controls and menu items are addressed by their numeric ids, and the fixed clock keeps the random
// seed the same.
class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

// The cast is unchecked, so this may be called only for the textInput window. Selecting everything
// first makes the typed name replace a suggested one instead of being added to it.
void enterName(QWidget& w, const char* name) {
    auto* entry = static_cast<NameEntryDialog*>(&w);
    entry->edit()->selectAll();
    QTest::keyClicks(entry->edit(), QString::fromUtf8(name));
    click(w, QStringLiteral("OK"));
}

// A dialog as the game fills it: its texts must fit as well as the template's.
void lookAt(QWidget& w) {
    // Message boxes are no TemplateDialog, so the cast gives null for them and they only get a
    // screenshot.
    if (auto* dialog = qobject_cast<TemplateDialog*>(&w))
        for (const std::string& fault : testing::layoutFaults(*dialog))
            ADD_FAILURE() << fault;
    testing::saveScreenshot(w, QStringLiteral("game-") + w.objectName());
}

// The windows the start and every year end may show besides those a test
// awaits: the title picture, a missing bitmap, the year's reports.
void answerTheRest(Player& player) {
    player.whenever("error", [](QWidget& w) { click(w, QStringLiteral("OK")); });
    player.whenever("picture", [](QWidget& w) {
        testing::saveScreenshot(w, QStringLiteral("game-picture"));
        QTest::mouseClick(&w, Qt::LeftButton);
    });
    // One standing answer per report, because which reports come depends on the year; a report
    // left unanswered would hold up the game.
    for (const char* report :
         {"BILANZ1", "BILANZ2", "BILANZ3", "BILANZ4", "INFORMATION", "HEIRAT", "BILANZ5"})
        player.whenever(report, [](QWidget& w) {
            // The estate is out of sight while the year ends.
            QWidget* main = testing::windowNamed(QStringLiteral("MARVOLA"));
            EXPECT_TRUE(main != nullptr && !main->isVisible()) << w.objectName().toStdString();
            lookAt(w);
            testing::pressDefault(w);
        });
}

int play(Player& player) {
    FixedClock clock;
    Random random(clock);
    random.seedFromClock();
    QtServices services(QApplication::font());
    // The Player has to be started before runGame, which returns only when the game is over.
    player.start();
    const int status = runGame(services, random);
    EXPECT_TRUE(player.finished());
    return status;
}

TEST(DesktopGame, NewGameAndOneYearByClicks) {
    Player player;
    answerTheRest(player);
    QString moneyAtStart;
    player
        .then("MARVOLA",
              [](QWidget& w) {
                  EXPECT_EQ(testing::shownText(asDialog(w), 600),
                            QStringLiteral("Neues Spiel starten oder Spielstand laden !"));
                  testing::chooseMenu(asDialog(w), 101);
              })
        .then("textInput",
              [](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Marvola - Namenseingabe"));
                  lookAt(w);
                  // Twelve characters are typed here; the next window must show the name without
                  // its last s.
                  enterName(w, "Gaius Iulius");
              })
        .then("ANFANG",
              [](QWidget& w) {
                  // The entry holds eleven characters.
                  EXPECT_EQ(testing::shownText(asDialog(w), 353), QStringLiteral("Gaius Iuliu"));
                  lookAt(w);
                  testing::clickControl(asDialog(w), 352);
              })
        .then("MARVOLA",
              [&](QWidget& w) {
                  auto& main = asDialog(w);
                  EXPECT_EQ(testing::shownText(main, 601), QStringLiteral("202 v.Chr "));
                  EXPECT_EQ(testing::shownText(main, 602), QStringLiteral("4000"));
                  EXPECT_EQ(testing::shownText(main, 603), QStringLiteral("100"));
                  lookAt(w);
                  // Control 999 ends the year. The reports that follow are taken by the standing
                  // answers, so the next queued step is the main window again, one year on: 202
                  // v.Chr becomes 201.
                  testing::clickControl(main, 999);
              })
        .then("MARVOLA",
              [&](QWidget& w) {
                  auto& main = asDialog(w);
                  // The main window was hidden during the reports and must have come back.
                  EXPECT_TRUE(main.isVisible());
                  EXPECT_EQ(testing::shownText(main, 601), QStringLiteral("201 v.Chr "));
                  testing::saveScreenshot(w, QStringLiteral("game-MARVOLA-201"));
                  // Nothing has been saved since the new game began, so ending by the menu brings
                  // up the question.
                  testing::chooseMenu(main, 102);
              })
        .then("question", [](QWidget& w) {
            lookAt(w);
            click(w, QStringLiteral("OK"));
        });
    EXPECT_EQ(play(player), 0);
    const auto& seen = player.seen();
    // These three reports must have come; the other four are answered if they appear but not
    // demanded.
    for (const char* report : {"BILANZ1", "BILANZ2", "BILANZ5"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), report), seen.end()) << report;
}

TEST(DesktopGame, CloseBoxEndsAFreshProgramAtOnce) {
    Player player;
    answerTheRest(player);
    player.then("MARVOLA", [](QWidget& w) { w.close(); });
    EXPECT_EQ(play(player), 0);
    // No game has been started, so there is nothing to lose and no question may appear.
    EXPECT_EQ(std::count(player.seen().begin(), player.seen().end(), "question"), 0);
}

TEST(DesktopGame, CloseBoxAsksWhileTheGameIsUnsaved) {
    Player player;
    answerTheRest(player);
    player.then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 101); })
        .then("textInput", [](QWidget& w) { enterName(w, "Marcus"); })
        .then("ANFANG", [](QWidget& w) { testing::pressDefault(w); })
        .then("MARVOLA", [](QWidget& w) { w.close(); })
        .then("question",
              [](QWidget& w) {
                  auto& box = static_cast<QMessageBox&>(w);
                  EXPECT_EQ(box.windowTitle(), QStringLiteral("Marvola"));
                  EXPECT_EQ(box.text(), QStringLiteral("Wollen Sie das Spiel wirklich beenden ?\n"
                                                       " Alle Spieldaten gehen verloren!"));
                  // A failed ASSERT leaves only this lambda, not the test; it keeps the next line
                  // from using a null button. With Abbrechen as the default, a stray Enter does
                  // not throw the game away.
                  ASSERT_NE(box.defaultButton(), nullptr);
                  EXPECT_EQ(box.defaultButton()->text(), QStringLiteral("Abbrechen"));
                  click(w, QStringLiteral("Abbrechen"));
              })
        .then("MARVOLA",
              [](QWidget& w) {
                  EXPECT_TRUE(w.isVisible());
                  // After Abbrechen the same game goes on and is still unsaved, so a second close
                  // must ask again; this time OK ends it.
                  w.close();
              })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); });
    EXPECT_EQ(play(player), 0);
}

TEST(DesktopGame, EndRightAfterSavingAsksNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    // The suggested file name has no folder, so the save lands in the working folder; moving that
    // into the temporary folder keeps the file out of the caller's.
    QDir::setCurrent(dir.path());
    Player player;
    answerTheRest(player);
    player.then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 101); })
        .then("textInput", [](QWidget& w) { enterName(w, "Quintus"); })
        .then("ANFANG", [](QWidget& w) { testing::pressDefault(w); })
        .then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 104); })
        .then("fileChoice",
              [](QWidget& w) {
                  auto* edit = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  ASSERT_NE(edit, nullptr);
                  EXPECT_EQ(edit->text(), QStringLiteral("Quintus.sav"));
                  // Accepting the dialog unchanged takes the suggested name, which is built from
                  // the player's name.
                  static_cast<QDialog&>(w).accept();
              })
        .then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 102); });
    EXPECT_EQ(play(player), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Quintus.sav"))));
    // Saving leaves nothing to lose, so menu item 102 ends the game without the question it brings
    // up in the first test.
    EXPECT_EQ(std::count(player.seen().begin(), player.seen().end(), "question"), 0);
    // Goes back before the temporary folder is removed at the end of the test, so later tests do
    // not run in a deleted folder.
    QDir::setCurrent(before);
}

} // namespace
} // namespace marvola::qt
