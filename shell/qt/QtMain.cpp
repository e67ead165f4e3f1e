#include "shell/qt/QtMain.h"

#include "shell/game/Game.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/DisplayCheck.h"
#include "shell/qt/DoubleClickFilter.h"
#include "shell/qt/HangupWatch.h"
#include "shell/qt/IconStore.h"
#include "shell/qt/QtServices.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace marvola::qt {

int runDesktop(int argc, char** argv, marvola::Random& random, const std::string& startFile) {
    std::string why;
    if (!displayAvailable(why)) {
        std::fprintf(stderr, "marvola: %s\n", why.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication(app);
    return playDesktop(random, startFile);
}

int playDesktop(marvola::Random& random, const std::string& startFile) {
    QtServices services(QApplication::font());
    Game game(services, random, Game::HangupSave::On);
    if (!startFile.empty())
        game.openAtStart(startFile);
    HangupWatch watch(game, services);
    const int status = game.run();
    watch.gameEnded();
    return status;
}

void setUpApplication(QApplication& app) {
    // No display name: Qt would append it to every caption the window system
    // shows, and the captions are the game's own. Organisation and
    // application name put the settings at $XDG_CONFIG_HOME/marvola/.
    QApplication::setOrganizationName(QStringLiteral("marvola"));
    QApplication::setApplicationName(QStringLiteral("marvola"));
    QApplication::setDesktopFileName(QStringLiteral("marvola"));
    // Only dialog loops run; the game ends when its main window is done.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(applicationIcon());
    // The game speaks German whatever the desktop speaks, and so do the file
    // dialogs and the questions Qt asks in them. Without the translations
    // installed they stay English, which costs nothing else.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
    applyClassicLook(app);
    guardDoubleClicks(app);
}

} // namespace marvola::qt
