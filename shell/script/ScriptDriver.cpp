// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/script/ScriptDriver.h"

#include "shell/game/Game.h"
#include "shell/script/ScriptServices.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace marvola::script {

// Builds the services on the two streams, runs the game on them and reports its exit status as the
// last JSON line.
int runScript(std::istream& in, std::ostream& out, Random& random) {
    ScriptServices services(in, out, random);
    int status = 0;
    try {
        Game game(services, random);
        services.setGame(&game);
        status = game.run();
    } catch (const InputEnded&) {
        // No exit line here: the commands ran out before the game ended.
        return 0;
    }
    services.writeLine(nlohmann::json{{"exit", status}}.dump());
    return status;
}

} // namespace marvola::script
