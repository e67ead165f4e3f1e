// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/QtMain.h"

#include "shell/game/Game.h"
#include "shell/platform/EndSignalPipe.h"
#include "shell/qt/ClassicLook.h"
#include "shell/qt/DisplayCheck.h"
#include "shell/qt/DoubleClickFilter.h"
#include "shell/qt/HangupWatch.h"
#include "shell/qt/IconStore.h"
#include "shell/qt/QtServices.h"
#include "ui/Translate.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>
#include <vector>

namespace marvola::qt {

namespace {

// Qt starts threads of its own once the first window shows (the
// accessibility bridge's bus among them) and waits for them without end
// when one cannot start, under a tight limit on memory (ulimit -v). Threads
// that start here, together, leave their stacks for Qt's to take.
bool threadsCanStart() {
    constexpr int kThreads = 3;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    bool started = true;
    try {
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&go] {
                while (!go.load())
                    std::this_thread::yield();
            });
    } catch (const std::exception&) {
        started = false;
    }
    go = true;
    for (std::thread& t : threads)
        t.join();
    return started;
}

} // namespace

int runDesktop(int argc, char** argv, marvola::Random& random, const std::string& startFile) {
    // A limit on open files too tight for the signals would fail the display
    // first, and be told as that.
    if (const EndSignalPipe probe; !probe.ok()) {
        std::fprintf(stderr, "%s\n", probe.whyNot().c_str());
        return 2;
    }
    std::string why;
    if (!displayAvailable(why)) {
        std::fprintf(stderr, "marvola: %s\n", ui::shown(why).c_str());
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
    if (!watch.ok()) {
        std::fprintf(stderr, "%s\n", watch.whyNot().c_str());
        return 2;
    }
    if (!threadsCanStart()) {
        std::fputs(ui::tr(N_("marvola: Zu wenig Speicher für die grafische Oberfläche (ulimit -v); "
                             "das Spiel beginnt nicht.\n"))
                       .c_str(),
                   stderr);
        return 2;
    }
    const int status = game.run();
    watch.gameEnded();
    return status;
}

void followGameLanguage() {
    // The game speaks its own language whatever the desktop speaks, and so do
    // the file dialogs and the questions Qt asks in them. Without Qt's
    // translations installed they stay English, which costs nothing else.
    static QTranslator* installed = nullptr;
    const QLocale locale = ui::language() == ui::Language::English
                               ? QLocale(QLocale::English, QLocale::UnitedStates)
                               : QLocale(QLocale::German, QLocale::Germany);
    QLocale::setDefault(locale);
    if (installed != nullptr) {
        QApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    auto* translator = new QTranslator(qApp);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
        installed = translator;
    } else {
        delete translator;
    }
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
    followGameLanguage();
    applyClassicLook(app);
    guardDoubleClicks(app);
}

} // namespace marvola::qt
