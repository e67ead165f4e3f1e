// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a WebAssembly module of the browser page (web/page.js): the
// page mounts the browser's storage at /home/web before this runs and fills
// it before the player's first event; nothing may be made there before.
#include "shell/game/Game.h"
#include "shell/platform/LanguageSetting.h"
#include "shell/web/PageBridge.h"
#include "shell/web/WebServices.h"
#include "sim/Random.h"

#include <cstdlib>
#include <filesystem>

int main() {
    const std::filesystem::path home = "/home/web";
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_STATE_HOME", (home / "state").c_str(), 1);

    // The page names the language: the one the player chose here before, else
    // the browser's first of German and English.
    marvola::ui::setLanguage(marvola::languageFromOverride(marvola::systemEnvironment)
                                 .value_or(marvola::ui::Language::German));
    marvola::Random& random = marvola::gameRandom();
    random.seedFromClock();
    marvola::web::PageBridge page;
    marvola::web::WebServices services(page, home / "saves");
    marvola::Game game(services, random);
    services.setGame(&game);
    const int status = game.run();
    // The page says the game is over and offers a new one.
    page.show(R"({"windows":[],"ended":true})");
    return status;
}
