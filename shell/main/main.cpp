// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/LanguageDialog.h"
#include "shell/platform/DisplayProbe.h"
#include "shell/platform/LanguageSetting.h"
#include "shell/platform/SiblingProgram.h"
#include "shell/platform/VersionText.h"
#include "shell/script/ScriptDriver.h"
#include "sim/Random.h"
#include "ui/Translate.h"

#include <fmt/format.h>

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

// German, as every text of the game; ui::tr gives the game's language.
const char* kUsage =
    N_("Aufruf: marvola [--gui | --tui] [SPIEL.sav]\n"
       "       marvola --script | --help | --version\n"
       "\n"
       "Ein Wirtschafts- und Karrierespiel in der Römischen Republik.\n"
       "\n"
       "  --gui      im Fenster auf dem Desktop spielen (Qt)\n"
       "  --tui      in diesem Terminal spielen\n"
       "  --script   ohne Bildschirm: Befehle von der Standardeingabe lesen und\n"
       "             je Fenster eine JSON-Zeile auf die Standardausgabe schreiben\n"
       "  --help     diesen Text zeigen\n"
       "  --version  die Version zeigen\n"
       "\n"
       "Ohne Option öffnet sich das Fenster auf dem Desktop, wenn eine Anzeige\n"
       "erreichbar ist, sonst das Spiel im Terminal. Ein auf der Befehlszeile\n"
       "genannter Spielstand (nach „--“, wenn sein Name mit „-“ beginnt) wird\n"
       "geladen, sobald das Titelbild geschlossen ist.\n");

// A line for standard error, in the game's language.
void say(const std::string& text) {
    std::fputs(text.c_str(), stderr);
}

std::string usage() {
    return marvola::ui::tr(kUsage);
}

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
    say(fmt::format(fmt::runtime(marvola::ui::tr(N_(
                        "marvola: diesem Programm fehlt das Spiel {}; versuchen Sie --script\n"))),
                    marvola::ui::tr(what)));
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
    return unavailable(N_("im Terminal"));
#endif
}

// Without a choice of front end and with nowhere to play, the player is told
// what is missing, not offered a --tui that could not work either.
bool nowhereToPlay() {
    if (::isatty(STDOUT_FILENO))
        return false;
    say(fmt::format(fmt::runtime(marvola::ui::tr(
                        N_("marvola: Das Spiel braucht eine grafische Anzeige oder ein Terminal: "
                           "{}, und die Standardausgabe ist kein Terminal.\n"))),
                    marvola::ui::tr(displayNamed()
                                        ? N_("die Anzeige ist nicht erreichbar")
                                        : N_("DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt"))));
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
            say(marvola::ui::tr(N_("marvola: zu viele Argumente\n")) + usage());
            return 2;
        }
        if (anOption)
            option = arg;
        else
            file = arg;
    }
    if (option == "--help" || option == "-h") {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }
    if (option == "--version") {
        std::fputs(marvola::versionText("marvola", MARVOLA_VERSION).c_str(), stdout);
        return 0;
    }
    if (option == "--script") {
        marvola::ui::setLanguage(marvola::scriptLanguage(marvola::systemEnvironment));
        if (!file.empty()) {
            say(marvola::ui::tr(
                N_("marvola: --script nimmt keinen Spielstand; laden Sie ihn mit den Befehlen\n")));
            return 2;
        }
        std::ios::sync_with_stdio(false);
        return marvola::script::runScript(std::cin, std::cout, random);
    }
    if (!option.empty() && option != "--gui" && option != "--tui") {
        say(fmt::format(fmt::runtime(marvola::ui::tr(N_("marvola: unbekannte Option {}\n"))),
                        option) +
            usage());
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
        say(marvola::ui::tr(
            N_("marvola: das Spiel auf dem Desktop ist nicht installiert; versuchen Sie --tui\n")));
        return 1;
    }
    if (option.empty() && displayAvailable())
        execDesktop(desktopArgs);
    if (option.empty() && nowhereToPlay())
        return 2;
    return runTui(random, file);
}
