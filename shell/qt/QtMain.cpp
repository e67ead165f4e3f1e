#include "shell/qt/QtMain.h"

#include "shell/game/Game.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/DisplayCheck.h"
#include "shell/qt/HangupWatch.h"
#include "shell/qt/IconStore.h"
#include "shell/qt/QtServices.h"

#include <QApplication>
#include <cstdio>

namespace marvola::qt {

int runDesktop(int argc, char** argv, marvola::Random& random) {
    std::string why;
    if (!displayAvailable(why)) {
        std::fprintf(stderr, "marvola: %s\n", why.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    setUpApplication(app);
    return playDesktop(random);
}

int playDesktop(marvola::Random& random) {
    QtServices services(QApplication::font());
    Game game(services, random, Game::HangupSave::On);
    HangupWatch watch(game, services);
    const int status = game.run();
    watch.gameEnded();
    return status;
}

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("marvola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Marvola"));
    QApplication::setDesktopFileName(QStringLiteral("marvola"));
    // Only dialog loops run; the game ends when its main window is done.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(applicationIcon());
    applyClassicLook(app);
}

} // namespace marvola::qt
