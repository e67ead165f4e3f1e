// SPDX-License-Identifier: GPL-3.0-or-later
// How the desktop front end puts its windows before the player: captions as the
// game has them, Qt's own windows in German, windows centred and kept in place,
// the focus back where it was, and a saved game named at start opened.
#include "QtTestSupport.h"
#include "persist/Autosave.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "resources/TradeIds.h"
#include "resources/YearEndIds.h"
#include "shell/qt/DialogUnits.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/Placement.h"
#include "shell/qt/QtMain.h"
#include "shell/qt/QtServices.h"
#include "sim/Random.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWindow>
#include <gtest/gtest.h>
#include <map>

namespace marvola::qt {
namespace {

using testing::asDialog;
using testing::buttonWithText;
using testing::click;
using testing::Player;

QPoint centreOf(const QRect& r) {
    return {r.x() + r.width() / 2, r.y() + r.height() / 2};
}

// Within a pixel of each other: odd sizes halve unevenly.
void expectCentredOn(const QWidget& window, const QRect& area) {
    const QPoint a = centreOf(window.frameGeometry());
    const QPoint b = centreOf(area);
    EXPECT_LE((a - b).manhattanLength(), 2) << window.objectName().toStdString() << " at " << a.x()
                                            << "," << a.y() << ", not " << b.x() << "," << b.y();
}

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

class PlainDialog : public ui::Dialog {
  public:
    using Dialog::Dialog;
};

// The window system shows a window's title as Qt formats it, which appends
// the application's display name to every title once one is set.
TEST(Captions, EveryWindowIsCaptionedAsItsTemplateAlone) {
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    for (const ui::DialogTemplate* tpl : resources::allTemplates()) {
        PlainDialog dialog{std::string(tpl->name)};
        ui::DialogWindow model(*tpl, dialog);
        model.open();
        TemplateDialog window(model, QApplication::font(), nullptr);
        EXPECT_EQ(
            window.windowTitle(),
            QString::fromUtf8(tpl->caption.data(), static_cast<qsizetype>(tpl->caption.size())))
            << tpl->name;
        // Qt hands an empty title to the window system as the program's name.
        if (tpl->caption.empty()) {
            window.show();
            ASSERT_NE(window.windowHandle(), nullptr);
            EXPECT_FALSE(window.windowHandle()->title().isEmpty()) << tpl->name;
            EXPECT_TRUE(window.windowHandle()->title().trimmed().isEmpty()) << tpl->name;
            window.hide();
        }
    }
    QtServices services(QApplication::font());
    Player player;
    player
        .then("textInput",
              [](QWidget& w) {
                  EXPECT_EQ(w.windowTitle(), QStringLiteral("Marvola - Namenseingabe"));
                  // Wide enough for the caption in a bold title bar font
                  // with three buttons' room on either side.
                  QFont bold = w.font();
                  bold.setBold(true);
                  const QFontMetrics metrics(bold);
                  EXPECT_GE(w.width(),
                            metrics.horizontalAdvance(w.windowTitle()) + 6 * metrics.height());
                  w.close();
              })
        .then("question", [](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Marvola"));
            w.close();
        });
    player.start();
    std::string buffer;
    services.textInput("Marvola - Namenseingabe", "Wie?", buffer, 11);
    services.question("Wirklich?", "Marvola");
    EXPECT_TRUE(player.finished());
}

// Buttons of Qt's own windows keep the template buttons' room around their
// text at every font size the layout tests use.
TEST(ServiceButtons, TextClearOfTheEdgesAtEveryFontSize) {
    for (const int pointSize : {0, 7, 16}) {
        QFont font = QApplication::font();
        if (pointSize > 0)
            font.setPointSize(pointSize);
        QtServices services(font);
        const auto checkButtons = [pointSize](QWidget& w) {
            const QList<QPushButton*> buttons = w.findChildren<QPushButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            for (QPushButton* b : buttons) {
                const DialogUnits units(b->font());
                const int text = QFontMetrics(b->font()).horizontalAdvance(b->text());
                EXPECT_GE(b->width(), text + 2 * static_cast<int>(units.charWidth()))
                    << b->text().toStdString() << " at " << pointSize << " pt";
                EXPECT_GE(b->height(), QFontMetrics(b->font()).height())
                    << b->text().toStdString() << " at " << pointSize << " pt";
            }
            w.close();
        };
        Player player;
        player.then("textInput", checkButtons).then("question", checkButtons);
        player.start();
        std::string buffer;
        services.textInput("Marvola - Namenseingabe", "Wie?", buffer, 11);
        services.question("Wollen Sie das Spiel wirklich beenden ?", "Marvola");
        EXPECT_TRUE(player.finished());
    }
}

class FileDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        before = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QSettings().remove(QLatin1String(kLastFolderKey));
    }
    void TearDown() override { QDir::setCurrent(before); }

    QTemporaryDir dir;
    QString before;
    QtServices services{QApplication::font()};
    Player player;
};

// Every label, button and question of the file dialog is German, also the
// question before a file is replaced.
TEST_F(FileDialogs, SpeakGerman) {
    QFile existing(dir.filePath(QStringLiteral("rich.sav")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    player
        .then("fileChoice",
              [](QWidget& w) {
                  auto* box = w.findChild<QDialogButtonBox*>();
                  ASSERT_NE(box, nullptr);
                  QStringList texts;
                  for (QAbstractButton* b : box->buttons())
                      texts << b->text();
                  EXPECT_EQ(texts.size(), 2);
                  EXPECT_TRUE(texts.contains(QStringLiteral("S&peichern")))
                      << texts.join(',').toStdString();
                  EXPECT_TRUE(texts.contains(QStringLiteral("Abbrechen")))
                      << texts.join(',').toStdString();
                  for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                      auto* l = w.findChild<QLabel*>(QLatin1String(label));
                      ASSERT_NE(l, nullptr) << label;
                      EXPECT_TRUE(
                          QStringList({QStringLiteral("Suchen in:"), QStringLiteral("Datei&name:"),
                                       QStringLiteral("Dateien des Typs:")})
                              .contains(l->text()))
                          << l->text().toStdString();
                  }
                  auto* edit = w.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                  ASSERT_NE(edit, nullptr);
                  edit->setText(QStringLiteral("rich.sav"));
                  static_cast<QDialog&>(w).accept();
              })
        .then("", [](QWidget& w) {
            auto& question = static_cast<QMessageBox&>(w);
            EXPECT_TRUE(question.text().contains(QStringLiteral("existiert bereits")))
                << question.text().toStdString();
            QStringList texts;
            for (QAbstractButton* b : question.buttons())
                texts << b->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("&Ja"))) << texts.join(',').toStdString();
            EXPECT_TRUE(texts.contains(QStringLiteral("&Nein"))) << texts.join(',').toStdString();
            click(w, QStringLiteral("&Ja"));
        });
    player.start();
    std::string path = "Gaius.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Spielstand speichern", path), ui::kOk);
    EXPECT_EQ(QString::fromStdString(path), dir.filePath(QStringLiteral("rich.sav")));
    EXPECT_TRUE(player.finished());
}

// The list shows a file's size, type and date whole, not cut to a few letters.
TEST_F(FileDialogs, ShowTheDetailsWhole) {
    QFile existing(dir.filePath(QStringLiteral("rich.sav")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("1\r\n");
    existing.close();
    player.then("fileChoice", [&](QWidget& w) {
        auto* list = w.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        const QModelIndex root = list->rootIndex();
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(root) > 0; }));
        QTest::qWait(50);
        const QFontMetrics metrics(list->font());
        for (int column = 1; column < model->columnCount(root); ++column) {
            const QString text = model->index(0, column, root).data().toString();
            EXPECT_GE(list->columnWidth(column), metrics.horizontalAdvance(text))
                << column << ": " << text.toStdString();
        }
        static_cast<QDialog&>(w).reject();
    });
    player.start();
    std::string path = "*.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Open, "Spielstand laden", path), ui::kCancel);
    EXPECT_TRUE(player.finished());
}

// Sizes and dates in the list are German whatever the system's locale (the
// tests run under C.UTF-8 or the like), as the rest of the dialog is.
TEST_F(FileDialogs, WriteSizesAndDatesInGerman) {
    QFile existing(dir.filePath(QStringLiteral("rich.sav")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write(QByteArray(2500, 'x'));
    existing.flush();
    ASSERT_TRUE(existing.setFileTime(QDateTime(QDate(2024, 3, 9), QTime(14, 5)),
                                     QFileDevice::FileModificationTime));
    existing.close();
    player.then("fileChoice", [&](QWidget& w) {
        auto* list = w.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        QAbstractItemModel* model = list->model();
        const QModelIndex root = list->rootIndex();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return model->rowCount(root) > 0 && !model->index(0, 3, root).data().isNull();
        }));
        EXPECT_EQ(model->index(0, 0, root).data().toString(), QStringLiteral("rich.sav"));
        EXPECT_EQ(model->index(0, 1, root).data().toString(), QStringLiteral("2,44 KiB"));
        EXPECT_EQ(model->index(0, 3, root).data().toString(), QStringLiteral("09.03.24 14:05"));
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(),
                  QStringLiteral("Änderungsdatum"));
        static_cast<QDialog&>(w).reject();
    });
    player.start();
    std::string path = "*.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Open, "Spielstand laden", path), ui::kCancel);
    EXPECT_TRUE(player.finished());
}

// The next choice starts in the folder of the last one, also after the
// program has started again; the autosaves are among the places.
TEST_F(FileDialogs, StartWhereTheLastChoiceWasAndOfferTheAutosaves) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    QFile game(other.filePath(QStringLiteral("alt.sav")));
    ASSERT_TRUE(game.open(QIODevice::WriteOnly));
    game.close();
    player
        .then("fileChoice",
              [&](QWidget& w) {
                  auto& dialog = static_cast<QFileDialog&>(w);
                  EXPECT_EQ(dialog.directory().absolutePath(), dir.path());
                  const QList<QUrl> places = dialog.sidebarUrls();
                  EXPECT_GT(places.size(), 1);
                  EXPECT_TRUE(places.contains(QUrl::fromLocalFile(
                      QString::fromStdString(persist::autosaveFolder().string()))));
                  dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                      ->setText(other.filePath(QStringLiteral("alt.sav")));
                  static_cast<QDialog&>(dialog).accept();
              })
        .then("fileChoice", [&](QWidget& w) {
            EXPECT_EQ(static_cast<QFileDialog&>(w).directory().absolutePath(), other.path());
            static_cast<QDialog&>(w).reject();
        });
    player.start();
    std::string path = "*.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Open, "Spielstand laden", path), ui::kOk);
    QSettings().sync();
    EXPECT_EQ(QSettings().value(QLatin1String(kLastFolderKey)).toString(), other.path());
    path = "Gaius.sav";
    EXPECT_EQ(services.fileChoice(ui::FileMode::Save, "Spielstand speichern", path), ui::kCancel);
    EXPECT_TRUE(player.finished());
}

// A dialog over a button that opens a window above it, and, when asked, asks
// for the focus on that button once the window is closed.
class OpensAWindow final : public ui::Dialog {
  public:
    OpensAWindow(ui::DialogServices& services, bool askForFocus)
        : Dialog(std::string(ids::promotion::kName)) {
        on(ids::promotion::kInfo, [&services, askForFocus](ui::DialogView& view) {
            PlainDialog info{std::string(ids::rank_info::kName)};
            services.runModal(info);
            if (askForFocus)
                view.setFocus(ids::promotion::kInfo);
        });
        endsWith(ids::promotion::kContinue);
    }
};

TEST(Focus, ComesBackWhereItWasUnlessTheDialogAsksForIt) {
    for (const bool ask : {false, true}) {
        QtServices services(QApplication::font());
        OpensAWindow dialog(services, ask);
        int focusedAfter = -1;
        Player player;
        player
            .then(std::string(ids::promotion::kName),
                  [](QWidget& w) {
                      EXPECT_EQ(asDialog(w).focusedControl(),
                                ui::keyboard::enterTarget(asDialog(w).model(), -1));
                      testing::clickControl(asDialog(w), ids::promotion::kInfo);
                  })
            .then(std::string(ids::rank_info::kName),
                  [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); })
            .then(std::string(ids::promotion::kName), [&](QWidget& w) {
                auto& main = asDialog(w);
                const int i = main.focusedControl();
                focusedAfter =
                    i < 0 ? -1 : main.model().controls()[static_cast<std::size_t>(i)].tpl->id;
                // The keys go where the window's focus is.
                QWidget* keys = main.focusWidget() != nullptr ? main.focusWidget() : &w;
                if (ask)
                    QTest::keyClick(keys, Qt::Key_Tab);
                keys = main.focusWidget() != nullptr ? main.focusWidget() : &w;
                QTest::keyClick(keys, Qt::Key_Return);
            });
        player.start();
        EXPECT_EQ(services.runModal(dialog), ids::promotion::kContinue);
        EXPECT_TRUE(player.finished());
        EXPECT_EQ(focusedAfter, ask ? ids::promotion::kInfo : ids::promotion::kContinue);
    }
}

// The frame, not the client area, is centred and kept on the screen; a
// window too big for the screen shows its title bar.
TEST(Placement, FrameCentredOnTheAreaAndKeptOnTheScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QMargins openbox(1, 20, 1, 1);
    struct Case {
        const char* what;
        QRect around;
        QSize client;
        QMargins frame;
        QPoint expected;
    };
    const Case cases[] = {
        {"on the screen, no frame", screen, {480, 190}, {}, {400, 417}},
        {"on the screen, framed", screen, {480, 190}, openbox, {400, 426}},
        {"on a parent off the centre", {100, 50, 482, 211}, {224, 154}, openbox, {229, 88}},
        {"odd sizes", {0, 0, 101, 101}, {50, 50}, {}, {25, 25}},
        {"parent at the left edge", {-300, 500, 400, 200}, {300, 100}, openbox, {1, 559}},
        {"parent below the screen", {500, 1000, 400, 200}, {300, 100}, openbox, {550, 923}},
        {"taller than the screen", screen, {400, 1100}, openbox, {440, 20}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredClient(c.around, c.client, c.frame, screen), c.expected) << c.what;
}

// The title picture and the main window sit at the centre of the screen; the
// name entry, the questions and the game's dialogs at the centre of the window
// below them, also when the player has moved it or the year end has hidden
// it; and the main window is where it was after the year end.
TEST(Placement, CentredAndTheMainWindowStaysPutOverTheYearEnd) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint before;
    Player player;
    player.whenever("error", [](QWidget& w) { click(w, QStringLiteral("OK")); });
    for (const char* report :
         {"BILANZ1", "BILANZ2", "BILANZ3", "BILANZ4", "INFORMATION", "HEIRAT", "BILANZ5"})
        player.whenever(report, [](QWidget& w) {
            // On the main window where the player left it, though the year end
            // hides it.
            expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
            testing::pressDefault(w);
        });
    player
        .then("picture",
              [&](QWidget& w) {
                  expectCentredOn(w, screen);
                  QTest::mouseClick(&w, Qt::LeftButton);
              })
        .then("MARVOLA",
              [&](QWidget& w) {
                  expectCentredOn(w, screen);
                  testing::chooseMenu(asDialog(w), 101);
              })
        .then("textInput",
              [](QWidget& w) {
                  expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
                  auto& entry = static_cast<NameEntryDialog&>(w);
                  QTest::keyClicks(entry.edit(), QStringLiteral("Titus"));
                  click(w, QStringLiteral("OK"));
              })
        .then("ANFANG",
              [](QWidget& w) {
                  expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
                  testing::pressDefault(w);
              })
        .then("MARVOLA",
              [&](QWidget& w) {
                  w.move(screen.topLeft() + QPoint(100, 150));
                  testing::clickControl(asDialog(w), ids::main_window::kTrade);
              })
        .then(std::string(ids::trade_menu::kName),
              [](QWidget& w) {
                  expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
                  testing::clickControl(asDialog(w), ids::trade_menu::kShips);
              })
        .then(std::string(ids::ships_menu::kName),
              [](QWidget& w) {
                  expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
                  testing::clickControl(asDialog(w), ids::ships_menu::kBack);
              })
        .then(std::string(ids::trade_menu::kName),
              [](QWidget& w) { testing::clickControl(asDialog(w), ids::trade_menu::kBack); })
        .then("MARVOLA",
              [&](QWidget& w) {
                  before = w.pos();
                  testing::clickControl(asDialog(w), ids::main_window::kEndOfYear);
              })
        .then("MARVOLA",
              [&](QWidget& w) {
                  EXPECT_EQ(w.pos(), before);
                  // After the year end the main window wants "Handel".
                  auto& main = asDialog(w);
                  const int i = main.focusedControl();
                  ASSERT_GE(i, 0);
                  EXPECT_EQ(main.model().controls()[static_cast<std::size_t>(i)].tpl->id,
                            ids::main_window::kTrade);
                  testing::chooseMenu(main, 102);
              })
        .then("question", [](QWidget& w) {
            expectCentredOn(w, w.parentWidget()->window()->frameGeometry());
            click(w, QStringLiteral("OK"));
        });
    player.start();
    FixedClock clock;
    Random random(clock);
    EXPECT_EQ(playDesktop(random), 0);
    EXPECT_TRUE(player.finished());
    qunsetenv("XDG_STATE_HOME");
}

// marvola-gui FILE.sav: the game after the title picture; a file that is no
// saved game is told and leaves a new game.
TEST(StartFile, OpensTheGameOrTellsWhyNot) {
    QTemporaryDir state;
    ASSERT_TRUE(state.isValid());
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    const std::map<std::string, bool> files{{MARVOLA_TEST_DATA "/full.sav", true},
                                            {MARVOLA_TEST_DATA "/truncated.sav", false}};
    for (const auto& [file, loads] : files) {
        Player player;
        bool told = false;
        player.whenever("error", [&](QWidget& w) {
            told = true;
            click(w, QStringLiteral("OK"));
        });
        player.then("picture", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); })
            .then("MARVOLA", [&, loads = loads](QWidget& w) {
                const QString title =
                    testing::shownText(asDialog(w), ids::main_window::kTitleAndName);
                // full.sav is Jörg's game.
                EXPECT_EQ(title.contains(QString::fromUtf8("Jörg")), loads) << title.toStdString();
                // Leaving a loaded game may ask first; the answer comes once asked.
                QTimer::singleShot(100, [] {
                    QWidget* asked = QApplication::activeModalWidget();
                    if (asked != nullptr && asked->objectName() == QStringLiteral("question"))
                        click(*asked, QStringLiteral("OK"));
                });
                w.close();
            });
        player.start();
        FixedClock clock;
        Random random(clock);
        playDesktop(random, file);
        EXPECT_TRUE(player.finished()) << file;
        EXPECT_EQ(told, !loads) << file;
    }
    qunsetenv("XDG_STATE_HOME");
}

} // namespace
} // namespace marvola::qt
