// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop front end as a program of its own: marvola starts it for --gui
// and when a display is available, so that only the desktop game loads Qt.
#include "shell/game/LanguageDialog.h"
#include "shell/platform/LanguageSetting.h"
#include "shell/platform/SiblingProgram.h"
#include "shell/platform/VersionText.h"
#include "shell/qt/DisplayCheck.h"
#include "shell/qt/QtMain.h"
#include "sim/Random.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

const char* kUsage = "Usage: marvola-gui [--gui] [FILE.sav]\n"
                     "       marvola-gui --help | --version\n"
                     "\n"
                     "An economic and career game in the Roman Republic, in a desktop\n"
                     "window (Qt); with FILE.sav, that saved game is loaded after the\n"
                     "title picture. Without a display it plays in the terminal when\n"
                     "started without an option; marvola --tui and marvola --script\n"
                     "choose the other front ends.\n";

// Under a tight limit on memory (ulimit -v) Qt's start can run out of it,
// and Qt lets no exception through: said in the player's words, not as an
// abort.
[[noreturn]] void onTerminate() {
    try {
        if (const std::exception_ptr e = std::current_exception())
            std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        std::fputs("marvola: Zu wenig Speicher für die grafische Oberfläche (ulimit -v); das "
                   "Spiel endet.\n",
                   stderr);
        std::_Exit(2);
    } catch (...) {
    }
    std::abort();
}

} // namespace

int main(int argc, char** argv) {
    marvola::ui::setLanguage(marvola::startLanguage(marvola::systemEnvironment));
    bool gui = false;
    bool optionsEnded = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && (arg == "--help" || arg == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!optionsEnded && arg == "--version") {
            std::fputs(marvola::versionText("marvola-gui", MARVOLA_VERSION).c_str(), stdout);
            return 0;
        }
        if (!optionsEnded && arg == "--gui") {
            gui = true;
        } else if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
            std::fprintf(stderr, "marvola-gui: unknown option %s\n%s", argv[i], kUsage);
            return 2;
        } else if (file.empty() && !arg.empty()) {
            file = arg;
        } else {
            std::fprintf(stderr, "marvola-gui: too many arguments\n%s", kUsage);
            return 2;
        }
    }
    // Chosen without an option, the desktop gives way to the terminal when
    // the display turns out to be of no use (say, no Wayland plugin), and
    // hands on the saved game to open.
    std::string why;
    if (!gui && !marvola::qt::displayAvailable(why)) {
        char tui[] = "--tui";
        char* args[] = {argv[0], tui, file.empty() ? nullptr : file.data(), nullptr};
        std::fflush(nullptr);
        marvola::execSibling("marvola", args);
    }
    std::set_terminate(onTerminate);
    marvola::setLanguageKeeper([](marvola::ui::Language language) {
        marvola::keepLanguage(marvola::keptLanguageFile(marvola::systemEnvironment), language);
        marvola::qt::followGameLanguage();
    });
    marvola::Random& random = marvola::gameRandom();
    random.seedFromClock();
    // Qt reads its own options (-platform and the like) from what is left.
    std::vector<char*> qtArgs{argv[0], nullptr};
    int qtArgc = 1;
    return marvola::qt::runDesktop(qtArgc, qtArgs.data(), random, file);
}
