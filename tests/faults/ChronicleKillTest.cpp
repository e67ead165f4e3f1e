// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/HistoryFile.h"
#include "persist/SavedGame.h"
#include "tests/faults/FaultFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace marvola::faults {
namespace {

using persist::HistoryRead;
using persist::SaveResult;

// A game of three year ends, standing in 199 v.Chr., and the year end after.
struct ThreeYears {
    GameState game;
    History history;
    ThreeYears() {
        game.resetForNewGame("Gaius");
        for (int16_t year = 202; year > 199; --year) {
            game.money += 1000;
            history.append(recordOfYearEnd(year, false, game, {{"BILANZ1", {{801, "Rom"}}}}));
        }
        game.year = 199;
    }
    void nextYear() {
        game.money += 1000;
        history.append(recordOfYearEnd(game.year, false, game, {}));
        --game.year;
    }
};

// Saves in a child that is killed between writing the chronicle and the game.
void saveKilledBetweenTheFiles(const ThreeYears& after, const fs::path& path) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        persist::setBetweenTheFilesHook([] { ::raise(SIGKILL); });
        persist::saveGameAndHistory(after.game, after.history, path);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// A save killed between its two files leaves the game as it was and its
// chronicle a year ahead; the load gives the chronicle of the game's years,
// and the next save goes on from there.
TEST(ChronicleKill, BetweenTheTwoFilesTheChronicleStays) {
    for (const bool carriedOn : {false, true}) {
        SCOPED_TRACE(carriedOn ? "added to" : "written whole");
        TempFolder tmp;
        const fs::path path = tmp.path() / "rom.sav";
        const ThreeYears before;
        ThreeYears after = before;
        after.nextYear();
        ASSERT_EQ(persist::saveGameAndHistory(before.game, before.history, path),
                  SaveResult::Saved);
        const std::string game = readBytes(path);
        if (!carriedOn) {
            // Another file than the one this process wrote: written whole.
            fs::copy_file(tmp / "rom.chronik", tmp / "copy");
            fs::rename(tmp / "copy", tmp / "rom.chronik");
        }
        saveKilledBetweenTheFiles(after, path);
        EXPECT_EQ(readBytes(path), game);

        GameState loaded;
        ASSERT_EQ(persist::loadGame(loaded, path), persist::LoadResult::Loaded);
        History back;
        ASSERT_EQ(persist::loadHistory(back, path, loaded), HistoryRead::Loaded);
        EXPECT_EQ(back, before.history);
        EXPECT_FALSE(fs::exists(tmp.path() / "rom.chronik.alt"));

        ASSERT_EQ(persist::saveGameAndHistory(after.game, after.history, path), SaveResult::Saved);
        ASSERT_EQ(persist::loadGame(loaded, path), persist::LoadResult::Loaded);
        ASSERT_EQ(persist::loadHistory(back, path, loaded), HistoryRead::Loaded);
        EXPECT_EQ(back, after.history);
    }
}

} // namespace
} // namespace marvola::faults
