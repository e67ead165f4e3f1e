// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog services other than the template windows, each driven as the
// player drives it.
#include "QtTestSupport.h"
#include "resources/OpenDialog.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/NoticeNote.h"
#include "shell/qt/PictureWindow.h"
#include "shell/qt/QtServices.h"
#include "tests/ui/KeyboardCases.h"
#include "ui/Utf8.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

using testing::click;
using testing::Player;

// Typing as a keyboard does it, also characters beyond the test tool's keys.
void typeText(QWidget* w, const QString& text) {
    // Key code 0 leaves only the event's text to carry the character, which is what a line edit
    // inserts. sendEvent delivers at once, so the field is up to date when the loop ends. The loop
    // goes by UTF-16 unit: a character outside the basic plane would arrive as two presses.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// Gives the tests of one service call after another a fresh service object and script. A test
// first queues its steps, then starts the player, then makes the calls; a call blocks in its modal
// loop until a step closes the window.
class Services : public ::testing::Test {
  protected:
    QtServices services{QApplication::font()};
    Player player;
};

// The buffer goes both ways: its content fills the field, and OK writes the field back. The three
// calls meet the three steps in order: OK, Cancel, and closing the window, which must count as
// Cancel.
TEST_F(Services, TextInputOkTakesTheTextAndCancelLeavesTheBuffer) {
    std::string buffer = "Titus";
    player
        .then("textInput",
              [](QWidget& w) {
                  auto& entry = static_cast<NameEntryDialog&>(w);
                  EXPECT_EQ(entry.edit()->text(), QStringLiteral("Titus"));
                  // A screen reader names the field by the prompt.
                  EXPECT_EQ(
                      QAccessible::queryAccessibleInterface(entry.edit())->text(QAccessible::Name),
                      QStringLiteral("Wie?"));
                  // Without this the five letters of "Titus" would take up part of the eleven
                  // places.
                  entry.edit()->clear();
                  // Eleven characters at most, and only those the saved game can hold.
                  typeText(entry.edit(), QString::fromUtf8("Ōtto Müller-Lüdenscheid"));
                  // The refused first letter uses up no place: "tto Müller-" is eleven characters,
                  // with ü counted as one although it takes two bytes in UTF-8. The rest, from the
                  // L on, is dropped.
                  EXPECT_EQ(entry.edit()->text(), QString::fromUtf8("tto Müller-"));
                  click(w, QStringLiteral("OK"));
              })
        .then("textInput",
              [](QWidget& w) {
                  QTest::keyClicks(static_cast<NameEntryDialog&>(w).edit(), QStringLiteral("xy"));
                  click(w, QStringLiteral("Abbrechen"));
              })
        .then("textInput", [](QWidget& w) { w.close(); });
    // Has to come before the first blocking call, since nothing else would answer the window.
    player.start();
    EXPECT_EQ(services.textInput("Marvola - Namenseingabe", "Wie?", buffer, 11), ui::kOk);
    EXPECT_EQ(buffer, "tto Müller-");
    // The buffer now holds the name from the first call, so both cancelled calls are measured
    // against that and not against "Titus".
    EXPECT_EQ(services.textInput("Marvola - Namenseingabe", "Wie?", buffer, 11), ui::kCancel);
    EXPECT_EQ(services.textInput("Marvola - Namenseingabe", "Wie?", buffer, 11), ui::kCancel);
    EXPECT_EQ(buffer, "tto Müller-");
}

TEST_F(Services, QuestionClosedOrEscapedMeansNo) {
    // Closing and Escape answer the first two calls and must both give kCancel; only the third
    // presses OK.
    player.then("question", [](QWidget& w) { w.close(); })
        .then("question", [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); })
        .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); })
        .then("error", [](QWidget& w) {
            // The message is passed as "a\r\nb" below; the box must show a plain line feed without
            // the carriage return.
            EXPECT_EQ(static_cast<QMessageBox&>(w).text(), QStringLiteral("a\nb"));
            click(w, QStringLiteral("OK"));
        });
    player.start();
    EXPECT_EQ(services.question("Wirklich?", "Marvola"), ui::kCancel);
    EXPECT_EQ(services.question("Wirklich?", "Marvola"), ui::kCancel);
    EXPECT_EQ(services.question("Wirklich?", "Marvola"), ui::kOk);
    services.error("a\r\nb", "bild ");
    // The check of the error text sits inside a step, so it counts only if that step ran; an error
    // box that did not open would leave the step waiting.
    EXPECT_TRUE(player.finished());
}

TEST_F(Services, FileChoiceAddsTheExtensionAndCancelReturnsAnotherCode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. Moving it makes the bare proposals below,
    // such as "Gaius.sav", resolve inside the temporary folder.
    QDir::setCurrent(dir.path());
    // The Open step types only "alt", so a file must be there for the completed name to find.
    QFile existing(dir.filePath(QStringLiteral("alt.sav")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Returns a step that enters the name and accepts. The captured pointer outlives this call
    // because the names are string literals.
    auto typeAndAccept = [](const char* name) {
        return [name](QWidget& w) {
            auto& dialog = static_cast<QFileDialog&>(w);
            // This is the object name Qt gives the name field in its own file dialog; a native
            // dialog of the desktop would have no such child.
            auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromUtf8(name));
            // QFileDialog makes accept protected while QDialog has it public. The call is virtual,
            // so the file dialog's own checks still run.
            static_cast<QDialog&>(dialog).accept();
        };
    };
    player.then("fileChoice", typeAndAccept("neu"))
        .then("fileChoice", typeAndAccept("alt"))
        .then("fileChoice",
              [](QWidget& w) {
                  auto* edit = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  ASSERT_NE(edit, nullptr);
                  // A proposed path, the file last used, is proposed in its folder.
                  EXPECT_EQ(edit->text(), QStringLiteral("I.sav"));
                  static_cast<QDialog&>(w).accept();
              })
        .then("fileChoice", [](QWidget& w) { static_cast<QFileDialog&>(w).reject(); });
    player.start();

    std::string path = "Gaius.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Speichern", path), ui::kOk);
    EXPECT_EQ(QString::fromStdString(path), dir.filePath(QStringLiteral("neu.sav")));
    // A pattern may go in instead of a file name; on OK it is replaced by the full path of the
    // file chosen.
    path = "*.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Open, "Laden", path), ui::kOk);
    EXPECT_EQ(QString::fromStdString(path), dir.filePath(QStringLiteral("alt.sav")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Gaius")));
    // The field shows only "I.sav", yet the result must be the full path again, so the folder part
    // has to survive the round trip through the dialog.
    path = dir.filePath(QStringLiteral("Gaius/I.sav")).toStdString();
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Speichern", path), ui::kOk);
    EXPECT_EQ(QString::fromStdString(path), dir.filePath(QStringLiteral("Gaius/I.sav")));
    path = "*.sav";
    EXPECT_NE(services.fileChoice(ui::FileMode::Open, "Laden", path), ui::kOk);
    // A cancelled choice leaves the caller's string as it was, pattern included.
    EXPECT_EQ(path, "*.sav");
    // Done before the temporary folder is removed at the end of the scope, so that later tests do
    // not run in a folder that is gone.
    QDir::setCurrent(before);
}

// The longest path the system takes is chosen whole; one character more is
// refused with an error box, never cut to some other file's name, and the
// player chooses again.
TEST_F(Services, FileChoiceRefusesAPathLongerThanTheSystemTakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // A name below the folder, in parts short enough for the file system,
    // that makes the whole path `length` characters long.
    const auto nameOfPathLength = [&](int length) {
        QString name;
        // Takes off the folder, one separator and the four characters of ".sav". With a folder of
        // 20 characters and a length of 260, 235 remain: 200 x, a slash and 34 x.
        const int wanted = length - static_cast<int>(dir.path().size()) - 1 - 4;
        while (name.size() < wanted) {
            // The slash counts towards the wanted length. It is added only while at least one
            // place is left, so the name cannot overshoot.
            if (!name.isEmpty())
                name += QLatin1Char('/');
            name += QString(std::min<qsizetype>(200, wanted - name.size()), QLatin1Char('x'));
        }
        return name + QStringLiteral(".sav");
    };
    // The name is captured by value, because the strings passed in are temporaries that are gone
    // when the step runs.
    const auto typeAndAccept = [](QString name) {
        return [name](QWidget& w) {
            auto* edit = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            static_cast<QDialog&>(w).accept();
        };
    };
    player.then("fileChoice", typeAndAccept(nameOfPathLength(ui::kPathCapacity)))
        .then("fileChoice", typeAndAccept(nameOfPathLength(ui::kPathCapacity + 1)))
        .then("error",
              [](QWidget& w) {
                  // The box carries the caption given to fileChoice, and its text must tell the
                  // player the limit as a number.
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Speichern"));
                  EXPECT_TRUE(static_cast<QMessageBox&>(w).text().contains(
                      QString::number(ui::kPathCapacity)));
                  click(w, QStringLiteral("OK"));
              })
        .then("fileChoice", [](QWidget& w) { static_cast<QDialog&>(w).reject(); });
    player.start();

    std::string path = "Gaius.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Speichern", path), ui::kOk);
    EXPECT_EQ(ui::utf8Length(path), static_cast<std::size_t>(ui::kPathCapacity));
    path = "Gaius.sav";
    // This single call runs through three windows: the choice one character too long, the error
    // box, and the choice offered again, whose rejection gives kCancel.
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Speichern", path), ui::kCancel);
    // Neither the refused path nor a shortened one may reach the caller.
    EXPECT_EQ(path, "Gaius.sav");
    EXPECT_TRUE(player.finished());
    QDir::setCurrent(before);
}

// A dialog whose template does not exist is told as every front end tells it,
// and counts as closed.
TEST_F(Services, AMissingTemplateIsToldInTheErrorBox) {
    // Needs no controls or handlers, as only the template name given to the base class matters
    // here.
    class Nameless final : public ui::Dialog {
      public:
        Nameless() : Dialog("GIBTESNICHT") {}
    } dialog;
    player.then("error", [](QWidget& w) {
        EXPECT_EQ(static_cast<QMessageBox&>(w).text(),
                  QString::fromStdString(resources::missingTemplateText("GIBTESNICHT")));
        click(w, QStringLiteral("OK"));
    });
    player.start();
    EXPECT_EQ(services.runModal(dialog), ui::kClosedByWindow);
    EXPECT_TRUE(player.finished());
}

// A notice is read while play goes on: the dialog below keeps the focus, the
// keys and its modality; a newer notice replaces the one shown, a click takes
// it away.
TEST_F(Services, NoticeLeavesTheDialogBelowInCharge) {
    marvola::testing::RecordingDialog dialog("HANDELSSCHIFFESENDEN");
    // The step runs inside the modal loop of runModal, so the notices are raised while the dialog
    // is open, as in play.
    player.then("HANDELSSCHIFFESENDEN", [this](QWidget& w) {
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(field, nullptr);
        services.notice("Das automatische Speichern ist fehlgeschlagen; das Spiel geht weiter.");
        services.notice("Gespeichert: Gaius 199 v.Chr.sav");
        const QList<NoticeNote*> notes = w.findChildren<NoticeNote*>();
        // Both notices were raised without a return to the event loop in between, so the first
        // must already have given way when the second call returns.
        ASSERT_EQ(notes.size(), 1);
        // Turns null when the note is deleted, which lets the wait below tell a note destroyed
        // from one merely hidden.
        QPointer<NoticeNote> note = notes.front();
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), QStringLiteral("Gespeichert: Gaius 199 v.Chr.sav"));
        EXPECT_TRUE(w.rect().contains(note->geometry()));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(note);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->text(QAccessible::Name), note->text());
        EXPECT_EQ(heard->role(), QAccessible::AlertMessage);

        EXPECT_EQ(QApplication::focusWidget(), field);
        EXPECT_EQ(QApplication::activeModalWidget(), &w);
        // The key is sent after both notices appeared; the field holding just "7" shows that it
        // still takes input.
        QTest::keyClicks(field, QStringLiteral("7"));
        EXPECT_EQ(field->text(), QStringLiteral("7"));

        QTest::mouseClick(note, Qt::LeftButton);
        // Waiting runs the event loop, which a deletion put off until later needs in order to
        // happen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return note.isNull(); }));
        EXPECT_EQ(QApplication::focusWidget(), field);
        w.close();
    });
    player.start();
    EXPECT_EQ(services.runModal(dialog), ui::kClosedByWindow);
    EXPECT_TRUE(player.finished());
}

// With no window shown (the main window hidden during the year end) the note
// is a window of its own, which neither becomes active nor stays for good.
TEST_F(Services, NoticeWithoutAWindowGoesByItself) {
    // May be null when no window is active; the note must leave even that unchanged.
    QWidget* active = QApplication::activeWindow();
    const QString text = QStringLiteral("Gespeichert: a.sav");
    services.notice(text.toStdString());
    QPointer<QWidget> note = testing::windowNamed(QStringLiteral("notice"));
    ASSERT_FALSE(note.isNull());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), active);
    // The display time depends on the text. The ten seconds on top are only slack for a slow
    // machine, as the wait ends as soon as the note is gone.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return note.isNull(); }, NoticeNote::showMilliseconds(text) + 10000));
}

TEST(PictureWindow, FixedSizePictureAtTheTopLeftCutAtTheEdges) {
    ui::Picture picture;
    picture.width = 30;
    picture.height = 300;
    picture.palette = {0x000080, 0xFF0000};
    // One palette index per pixel, row by row. Only the first is 1, so a single red pixel marks
    // the top left corner on a dark blue ground.
    picture.indices.assign(30 * 300, 0);
    picture.indices[0] = 1;
    // The view holds a pointer to the picture, which therefore has to live as long as the window
    // uses it.
    const ui::PictureView view{"bild ", 100, 50, false, &picture};
    PictureWindow window(view, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(100, 50));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const QImage shown = window.grab().toImage();
    // Inside the thin border of a window without a title bar.
    EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(0xFF, 0, 0));
    EXPECT_EQ(QColor(shown.pixel(0, 0)), QColor(Qt::black));
    // Behind the one-pixel border the picture fills columns 1 to 30, so column 31 is the first to
    // show the window's background.
    EXPECT_EQ(QColor(shown.pixel(31, 10)), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(QColor(shown.pixel(10, 40)), QColor(0, 0, 0x80));
    // The miniature waits for the first minimising.
    EXPECT_FALSE(window.testAttribute(Qt::WA_SetWindowIcon));
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(window.testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_FALSE(window.windowIcon().isNull());
    window.setWindowState(Qt::WindowNoState);
    // The point lies to the right of the picture, so a click on the empty part of the window ends
    // it too.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(60, 20));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(PictureWindow, APictureTooShortForItsSizeShowsAnEmptyWindow) {
    ui::Picture broken;
    broken.width = 10;
    broken.height = 10;
    broken.palette = {0xFFFFFF};
    // Ten by ten needs 100 indices; with only five the result must be a null image and not a
    // partly filled one.
    broken.indices.assign(5, 0);
    EXPECT_TRUE(toImage(broken, false).isNull());
    // Inverted colours on two colours; an index beyond the table is black.
    const ui::Picture two{2, 1, {0x102030}, {0, 200}};
    const QImage inverted = toImage(two, true);
    // Inverting takes each channel from 0xFF: 0x10 becomes 0xEF, 0x20 becomes 0xDF, 0x30 becomes
    // 0xCF. The index 200 has no colour, counts as black and so turns white.
    EXPECT_EQ(QColor(inverted.pixel(0, 0)), QColor(0xEF, 0xDF, 0xCF));
    EXPECT_EQ(QColor(inverted.pixel(1, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(toImage(two, false).pixel(1, 0)), QColor(Qt::black));
}

TEST(PictureWindow, EnterSpaceAndEscEndIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
        // A new window for each key, since the one before was ended by its key. The letter A is
        // sent first to show that not just any key ends it.
        PictureWindow window({"bild ", 100, 50, false, nullptr}, nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_A);
        EXPECT_TRUE(window.isVisible()) << key;
        QTest::keyClick(&window, key);
        EXPECT_FALSE(window.isVisible()) << key;
    }
}

TEST(PictureWindow, ClosingItEndsItAndNoPictureIsAnEmptyWindow) {
    QtServices services(QApplication::font());
    Player player;
    player.then("picture", [](QWidget& w) {
        // With no picture to take a size from, the window must still have the size named in the
        // view.
        EXPECT_EQ(w.size(), QSize(627, 384));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("bild1 "));
        // Has to end the modal loop of showPicture, which would otherwise not return.
        w.close();
    });
    player.start();
    services.showPicture({"bild1 ", 627, 384, true, nullptr});
    EXPECT_TRUE(player.finished());
}

} // namespace
} // namespace marvola::qt
