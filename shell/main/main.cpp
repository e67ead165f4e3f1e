// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/LanguageDialog.h"
#include "shell/platform/DisplayProbe.h"
#include "shell/platform/LanguageSetting.h"
#include "shell/platform/SiblingProgram.h"
#include "shell/platform/VersionText.h"
#include "shell/script/ScriptDriver.h"
#include "sim/Random.h"

#if MARVOLA_HAVE_TUI
#include "shell/tui/TuiMain.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

const char* kUsage = "Usage: marvola [--gui | --tui] [GAME.sav]\n"
                     "       marvola --script | --help | --version\n"
                     "\n"
                     "An economic and career game in the Roman Republic.\n"
                     "\n"
                     "  --gui      play in a desktop window (Qt)\n"
                     "  --tui      play in this terminal\n"
                     "  --script   headless: read commands from standard input and write\n"
                     "             one JSON line per window to standard output\n"
                     "  --help     show this text\n"
                     "  --version  show the version\n"
                     "\n"
                     "Without an option the desktop window opens when a display is\n"
                     "available, the terminal game otherwise. A saved game named on the\n"
                     "command line (after \"--\" where its name begins with \"-\") is\n"
                     "loaded once the title picture is closed.\n";

// A display that is named but cannot be reached falls back to the terminal;
// a platform chosen through QT_QPA_PLATFORM is left to the desktop program.
bool displayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (w != nullptr && *w != '\0');
}

bool displayAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return displayNamed() &&
           ((platform != nullptr && *platform != '\0') || marvola::displayReachable());
}

[[maybe_unused]] int unavailable(const char* what) {
    std::fprintf(stderr, "marvola: this build has no %s front end; try --script\n", what);
    return 1;
}

// The desktop front end is a program of its own, marvola-gui, so that only
// the desktop game loads Qt: the terminal game and the script driver start
// as fast and as small as a plain ncurses or JSON program.
// Returns only when that program is missing or cannot be started.
void execDesktop(char** argv) {
    std::fflush(nullptr);
    marvola::execSibling("marvola-gui", argv);
}

int runTui([[maybe_unused]] marvola::Random& random, [[maybe_unused]] const std::string& file) {
#if MARVOLA_HAVE_TUI
    marvola::setLanguageKeeper([](marvola::ui::Language language) {
        marvola::keepLanguage(marvola::keptLanguageFile(marvola::systemEnvironment), language);
    });
    return marvola::tui::runTerminal(random, file);
#else
    return unavailable("terminal");
#endif
}

// Without a choice of front end and with nowhere to play, the player is told
// what is missing, not offered a --tui that could not work either.
bool nowhereToPlay() {
    if (::isatty(STDOUT_FILENO))
        return false;
    std::fprintf(stderr,
                 "marvola: Das Spiel braucht eine grafische Anzeige oder ein Terminal: %s, und "
                 "die Standardausgabe ist kein Terminal.\n",
                 displayNamed() ? "die Anzeige ist nicht erreichbar"
                                : "DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt");
    return true;
}

bool isOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

int main(int argc, char** argv) {
    marvola::ui::setLanguage(marvola::startLanguage(marvola::systemEnvironment));
    marvola::Random& random = marvola::gameRandom();
    random.seedFromClock();
    // At most one option and one saved game, in either order; "--" ends the
    // options, so that a saved game may be called "-x.sav".
    std::string_view option;
    std::string file;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        const bool anOption = !optionsEnded && isOption(arg);
        if (anOption ? !option.empty() : !file.empty()) {
            std::fprintf(stderr, "marvola: too many arguments\n%s", kUsage);
            return 2;
        }
        if (anOption)
            option = arg;
        else
            file = arg;
    }
    if (option == "--help" || option == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (option == "--version") {
        std::fputs(marvola::versionText("marvola", MARVOLA_VERSION).c_str(), stdout);
        return 0;
    }
    if (option == "--script") {
        marvola::ui::setLanguage(marvola::scriptLanguage(marvola::systemEnvironment));
        if (!file.empty()) {
            std::fprintf(stderr,
                         "marvola: --script takes no saved game; load one with its commands\n");
            return 2;
        }
        std::ios::sync_with_stdio(false);
        return marvola::script::runScript(std::cin, std::cout, random);
    }
    if (!option.empty() && option != "--gui" && option != "--tui") {
        std::fprintf(stderr, "marvola: unknown option %s\n%s", std::string(option).c_str(), kUsage);
        return 2;
    }
    // The desktop program is handed what it needs: --gui when it was chosen
    // (so that it does not give way to the terminal), and the saved game.
    std::string gui = "--gui";
    std::string endOfOptions = "--";
    char* desktopArgs[] = {argv[0], nullptr, nullptr, nullptr, nullptr};
    int n = 1;
    if (option == "--gui")
        desktopArgs[n++] = gui.data();
    if (!file.empty()) {
        desktopArgs[n++] = endOfOptions.data();
        desktopArgs[n++] = file.data();
    }
    if (option == "--gui") {
        execDesktop(desktopArgs);
        std::fputs("marvola: the desktop front end is not installed; try --tui\n", stderr);
        return 1;
    }
    if (option.empty() && displayAvailable())
        execDesktop(desktopArgs);
    if (option.empty() && nowhereToPlay())
        return 2;
    return runTui(random, file);
}
