// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/TuiMain.h"

#include "persist/Autosave.h"
#include "shell/game/Game.h"
#include "shell/tui/Keys.h"
#include "shell/tui/Terminal.h"
#include "shell/tui/TuiServices.h"
#include "sim/GameState.h"
#include "ui/Translate.h"

#include <cstdio>

namespace marvola::tui {

int runTerminal(marvola::Random& random, const std::string& startFile) {
    int status = 0;
    persist::HangupKept kept;
    const auto refuse = [](const std::string& why) {
        const std::string args[] = {why};
        std::fputs(
            ui::fillPlaceholders(
                ui::tr(N_("marvola: Das Spiel im Terminal braucht ein Terminal: {}.\n")), args, 1)
                .c_str(),
            stderr);
        return 2;
    };
    if (const std::string why = whyStreamClosed(); !why.empty())
        return refuse(why);
    // The signals next: a limit on open files that leaves no room for their
    // pipe would fail the terminal's description too, and be told as that.
    EndSignals signals;
    if (!signals.ok()) {
        std::fprintf(stderr, "%s\n", signals.whyNot().c_str());
        return 2;
    }
    // Told before ncurses touches the screen.
    if (const std::string why = whyNoTerminal(); !why.empty())
        return refuse(why);
    {
        TerminalSession session(signals);
        if (!session.ok())
            return 1;
        TuiServices services;
        Game game(services, random, Game::HangupSave::On);
        game.openAtStart(startFile);
        try {
            status = game.run();
        } catch (const TerminalEnded&) {
            // Seen: no longer watched for while the game is kept.
            drainWake();
            // The file first: giving the terminal back can hang on one that
            // takes no output (stopped with Ctrl-S).
            kept = game.saveForHangup();
        }
    }
    // The terminal is the player's own again; where it is gone, nobody reads this.
    if (const std::string told = persist::hangupSentence(kept); !told.empty())
        std::fprintf(stderr, "%s\n", ui::shown(told).c_str());
    if (const int signal = pendingEndSignal(); signal != 0)
        endBySignal(signal);
    return kept.lost() ? 1 : status;
}

} // namespace marvola::tui
