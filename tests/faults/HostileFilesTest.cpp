// SPDX-License-Identifier: GPL-3.0-or-later
// Loading what only looks like a saved game: devices, FIFOs, files that fail
// to read, folders and files far too large. Each is refused with the error box
// the player knows and the running game stays as it was. Every case runs in a
// child process that is ended if it takes too long, so a fault that comes back
// as a hang fails its case instead of stopping the suite.
#include "persist/FileErrors.h"
#include "persist/Messages.h"
#include "persist/SavedGame.h"
#include "tests/faults/FaultFixtures.h"
#include "tests/script/ScriptRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace marvola::faults {
namespace {

using namespace marvola::testing;

// What the game shows for the file and whether the running game survived it,
// once through persist alone and once through the menu.
std::string outcomeOfLoading(const fs::path& file) {
    GameState s = estateB();
    s.popularity = 12.5;
    s.gameDirty = true;
    const GameState before = s;
    const persist::LoadResult result = persist::loadGame(s, file);
    const bool kept = persist::encodeSavedGame(s) == persist::encodeSavedGame(before) &&
                      s.popularity == before.popularity && s.rankTitle == before.rankTitle &&
                      s.enemyName == before.enemyName;

    const ScriptRun run(newGame("Gaius") + std::vector<std::string>{"state", "click 103", "click 1",
                                                                    "type 100 " + file.string(),
                                                                    "click 1", "click 1", "state"});
    const nlohmann::json box = run.window("ERRORBOX");
    nlohmann::json first, last;
    for (const auto& l : run.lines)
        if (l.contains("state"))
            (first.is_null() ? first : last) = l["state"];
    // The refresh after every load attempt marks the game as changed.
    first.erase("gameDirty");
    last.erase("gameDirty");
    const std::string message = result == persist::LoadResult::CannotOpen      ? "cannot open"
                                : result == persist::LoadResult::NotASavedGame ? "not a saved game"
                                                                               : "loaded";
    return message + (kept ? "" : ", state changed") +
           " | box: " + (box.is_null() ? std::string("none") : textOf(box, 0)) +
           (first == last ? "" : ", game changed") +
           (run.errors().empty() ? "" : ", script errors: " + run.errors().front());
}

// The box names the file and why it was refused.
std::string expected(std::string_view message, const fs::path& file, std::string_view reason) {
    return std::string(message == persist::kCannotOpenMessage ? "cannot open"
                                                              : "not a saved game") +
           " | box: " + std::string(message) + "\r\n„" + file.string() +
           "“: " + std::string(reason);
}

TEST(HostileFiles, AreRefusedWithTheirMessageAndTheGameKept) {
    struct Case {
        const char* what;
        // Makes the file at the path; false where this system cannot have it.
        std::function<bool(const fs::path&)> make;
        std::string_view message;
        std::string_view reason;
    };
    const std::string game = persist::encodeSavedGame(estateA());
    const Case cases[] = {
        {"a link to /dev/zero",
         [](const fs::path& p) { return ::symlink("/dev/zero", p.c_str()) == 0; },
         persist::kCannotOpenMessage, "Das ist keine gewöhnliche Datei"},
        {"a FIFO without a writer",
         [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         persist::kCannotOpenMessage, "Das ist keine gewöhnliche Datei"},
        {"a file whose reads fail (EIO)",
         [](const fs::path& p) { return ::symlink("/proc/self/mem", p.c_str()) == 0; },
         persist::kCannotOpenMessage, "Fehler beim Lesen oder Schreiben des Geräts"},
        {"a file without read permission",
         [&game](const fs::path& p) {
             writeBytes(p, game);
             return ::geteuid() != 0 && ::chmod(p.c_str(), 0) == 0; // root reads it anyway
         },
         persist::kCannotOpenMessage, "Zugriff verweigert"},
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); },
         persist::kCannotOpenMessage, "Das ist ein Verzeichnis"},
        {"a sparse file of 4 GiB that starts as a saved game",
         [&game](const fs::path& p) {
             writeBytes(p, game);
             return ::truncate(p.c_str(), off_t{4} << 30) == 0;
         },
         persist::kNotASavedGameMessage, persist::kNotASavedGameReason},
    };
    for (const auto& c : cases) {
        TempFolder tmp;
        const fs::path file = tmp / "rom.sav";
        if (!c.make(file)) {
            std::cout << "not tried here: " << c.what << '\n';
            continue;
        }
        const std::optional<std::string> outcome =
            inChild([&] { return outcomeOfLoading(file); }, 20);
        EXPECT_EQ(outcome.value_or("the load hung or crashed"), expected(c.message, file, c.reason))
            << c.what;
    }
}

} // namespace
} // namespace marvola::faults
