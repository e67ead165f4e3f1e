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
#include "ui/Translate.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

// German, as every text of the game; ui::tr gives the game's language.
const char* kUsage =
    N_("Aufruf: marvola-gui [--gui] [SPIEL.sav]\n"
       "       marvola-gui --help | --version\n"
       "\n"
       "Ein Wirtschafts- und Karrierespiel in der Römischen Republik, im Fenster auf\n"
       "dem Desktop (Qt); ein genannter Spielstand wird nach dem Titelbild geladen.\n"
       "Ohne Anzeige und ohne Option spielt es im Terminal; marvola --tui und\n"
       "marvola --script wählen die anderen Oberflächen.\n");

std::string usage() {
    return marvola::ui::tr(kUsage);
}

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
            std::fputs(usage().c_str(), stdout);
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
            const std::string option = argv[i];
            std::fputs(
                (marvola::ui::fillPlaceholders(
                     marvola::ui::tr(N_("marvola-gui: unbekannte Option {}\n")), &option, 1) +
                 usage())
                    .c_str(),
                stderr);
            return 2;
        } else if (file.empty() && !arg.empty()) {
            file = arg;
        } else {
            std::fputs((marvola::ui::tr(N_("marvola-gui: zu viele Argumente\n")) + usage()).c_str(),
                       stderr);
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
