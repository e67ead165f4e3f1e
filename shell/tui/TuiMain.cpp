#include "shell/tui/TuiMain.h"

#include "shell/game/Game.h"
#include "shell/tui/Terminal.h"
#include "shell/tui/TuiServices.h"

namespace marvola::tui {

int runTerminal(marvola::Random& random) {
    TerminalSession session;
    if (!session.ok())
        return 1;
    TuiServices services;
    return runGame(services, random);
}

} // namespace marvola::tui
