// The desktop front end as a program of its own: marvola starts it for --gui
// and when a display is available, so that only the desktop game loads Qt.
#include "shell/platform/SiblingProgram.h"
#include "shell/qt/DisplayCheck.h"
#include "shell/qt/QtMain.h"
#include "sim/Random.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

const char* kUsage = "Usage: marvola-gui [--gui | --help | --version]\n"
                     "\n"
                     "An economic and career game in the Roman Republic, in a desktop\n"
                     "window (Qt). Without a display it plays in the terminal when\n"
                     "started without an option; marvola --tui and marvola --script\n"
                     "choose the other front ends.\n";

} // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    if (argc > 2) {
        std::fprintf(stderr, "marvola-gui: too many arguments\n%s", kUsage);
        return 2;
    }
    if (option == "--help" || option == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (option == "--version") {
        std::printf("marvola-gui %s\n", MARVOLA_VERSION);
        return 0;
    }
    if (!option.empty() && option != "--gui") {
        std::fprintf(stderr, "marvola-gui: unknown option %s\n%s", argv[1], kUsage);
        return 2;
    }
    // Chosen without an option, the desktop gives way to the terminal when
    // the display turns out to be of no use (say, no Wayland plugin).
    std::string why;
    if (option.empty() && !marvola::qt::displayAvailable(why)) {
        char tui[] = "--tui";
        char* args[] = {argv[0], tui, nullptr};
        std::fflush(nullptr);
        marvola::execSibling("marvola", args);
    }
    marvola::Random& random = marvola::gameRandom();
    random.seedFromClock();
    return marvola::qt::runDesktop(argc, argv, random);
}
