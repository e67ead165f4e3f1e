#include "shell/tui/TuiMain.h"

#include "persist/Autosave.h"
#include "shell/game/Game.h"
#include "shell/tui/Keys.h"
#include "shell/tui/Terminal.h"
#include "shell/tui/TuiServices.h"
#include "sim/GameState.h"

#include <cstdio>

namespace marvola::tui {

int runTerminal(marvola::Random& random, const std::string& startFile) {
    int status = 0;
    persist::HangupKept kept;
    // Told before ncurses touches the screen; a script may still feed the
    // input through a pipe.
    if (const std::string why = whyNoTerminal(); !why.empty()) {
        std::fprintf(stderr, "marvola: --tui needs a terminal: %s\n", why.c_str());
        return 2;
    }
    {
        TerminalSession session;
        if (!session.ok())
            return 1;
        TuiServices services;
        Game game(services, random, Game::HangupSave::On);
        game.openAtStart(startFile);
        try {
            status = game.run();
        } catch (const TerminalEnded&) {
            // The file first: giving the terminal back can hang on one that
            // takes no output (stopped with Ctrl-S).
            kept = game.saveForHangup();
        }
    }
    // The terminal is the player's own again; where it is gone, nobody reads this.
    if (const std::string told = persist::hangupSentence(kept); !told.empty())
        std::fprintf(stderr, "%s\n", told.c_str());
    if (const int signal = pendingEndSignal(); signal != 0)
        endBySignal(signal);
    return kept.lost() ? 1 : status;
}

} // namespace marvola::tui
