// SPDX-License-Identifier: GPL-3.0-or-later
// The saved-game reader on any bytes. A file it accepts must survive a save
// and a second read unchanged, and a file it refuses must leave the game
// untouched.
#include "persist/SavedGame.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

marvola::GameState sentinel() {
    marvola::GameState s;
    s.resetForNewGame("Wächter");
    s.money = 4242;
    s.year = 150;
    s.popularity = 3.5;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace marvola;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    GameState state = sentinel();
    const persist::LoadResult result = persist::readSavedGame(state, in);
    if (result != persist::LoadResult::Loaded) {
        if (persist::encodeSavedGame(state) != persist::encodeSavedGame(sentinel()) ||
            state.popularity != 3.5)
            std::abort(); // a refused file changed the game
        return 0;
    }
    const std::string written = persist::encodeSavedGame(state);
    std::istringstream again(written);
    GameState reread = sentinel();
    if (persist::readSavedGame(reread, again) != persist::LoadResult::Loaded ||
        persist::encodeSavedGame(reread) != written)
        std::abort(); // what we write, we must read back as it was
    return 0;
}
