// SPDX-License-Identifier: GPL-3.0-or-later
// Loading damaged files: every fixture cut at every byte and with random bytes
// changed either loads as a valid game or is refused, and a refused file never
// changes the running game. Through the script driver the player sees the
// error box each time.
#include "persist/Messages.h"
#include "persist/SavedGame.h"
#include "sim/Career.h"
#include "tests/faults/FaultFixtures.h"
#include "tests/script/ScriptRun.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace marvola::faults {
namespace {

using persist::LoadResult;

std::vector<fs::path> fixtures() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(MARVOLA_TEST_DATA))
        if (e.path().extension() == ".sav")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Everything of the state, the fields the file does not hold included.
std::string everything(const GameState& s) {
    std::ostringstream o;
    o << persist::encodeSavedGame(s) << '|' << s.rankTitle << '|' << s.enemyName.value_or("-")
      << '|' << int{s.marriageDelay} << '|' << s.popularity << '|' << s.nobleStanding << '|'
      << s.gameDirty << '|' << s.prices.has_value();
    return o.str();
}

GameState running() {
    GameState s = estateB();
    s.popularity = 12.5;
    s.nobleStanding = 3.25;
    s.marriageDelay = 4;
    s.prices = std::array<double, kGoodsCount>{1, 2, 3, 4, 5, 6, 7, 8};
    s.gameDirty = true;
    return s;
}

// Loads bytes into the running game through a file, as the menu does, and
// checks the outcome; returns whether it loaded.
bool checkLoad(const fs::path& file, const std::string& bytes, const std::string& what) {
    writeBytes(file, bytes);
    GameState s = running();
    const std::string before = everything(s);
    const LoadResult r = persist::loadGame(s, file);
    if (r != LoadResult::Loaded) {
        EXPECT_EQ(everything(s), before) << what << ": a refused file changed the game";
        return false;
    }
    EXPECT_EQ(s.rankTitle, titleForRank(s.rankIndex)) << what;
    EXPECT_LE(s.playerName.size(), 25u * 4) << what;
    EXPECT_EQ(s.popularity, 12.5) << what;
    // A loaded game saves and loads again as it is.
    const std::string saved = persist::encodeSavedGame(s);
    std::istringstream again(saved);
    GameState t = running();
    EXPECT_EQ(persist::readSavedGame(t, again), LoadResult::Loaded) << what;
    EXPECT_EQ(persist::encodeSavedGame(t), saved) << what;
    return true;
}

TEST(LoadFaults, EveryFixtureCutAtEveryByte) {
    TempFolder tmp;
    int loaded = 0, refused = 0;
    for (const auto& f : fixtures()) {
        const std::string bytes = readBytes(f);
        for (std::size_t n = 0; n <= bytes.size(); ++n)
            (checkLoad(tmp / "cut.sav", bytes.substr(0, n),
                       f.filename().string() + " cut at " + std::to_string(n))
                 ? loaded
                 : refused)++;
    }
    // Both outcomes occur: cuts inside the numbers are refused, cuts in the name load.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST(LoadFaults, RandomByteFlips) {
    TempFolder tmp;
    std::mt19937 random(7);
    for (const auto& f : fixtures()) {
        const std::string bytes = readBytes(f);
        if (bytes.empty())
            continue;
        std::uniform_int_distribution<std::size_t> at(0, bytes.size() - 1);
        for (int round = 0; round < 200; ++round) {
            std::string damaged = bytes;
            const int flips = 1 + round % 3;
            for (int i = 0; i < flips; ++i)
                damaged[at(random)] ^= static_cast<char>(1 << (random() % 8));
            checkLoad(tmp / "flip.sav", damaged,
                      f.filename().string() + " flip round " + std::to_string(round));
        }
    }
}

// The same through the game: a damaged file either loads or shows the error
// box, and after the box the game is exactly as before.
TEST(LoadFaults, TheGameShowsTheErrorBoxAndKeepsItsState) {
    using namespace marvola::testing;
    TempFolder tmp;
    const std::string bytes = readBytes(fs::path(MARVOLA_TEST_DATA) / "full.sav");
    std::vector<std::string> commands = newGame("Gaius") + std::vector<std::string>{"state"};
    std::vector<bool> refusedCuts;
    for (std::size_t n = 0; n <= bytes.size(); n += 5) {
        const fs::path file = tmp / ("cut" + std::to_string(n) + ".sav");
        writeBytes(file, bytes.substr(0, n));
        GameState probe;
        const bool refused = persist::loadGame(probe, file) != LoadResult::Loaded;
        refusedCuts.push_back(refused);
        commands = commands + std::vector<std::string>{"click 103", "click 1",
                                                       "type 100 " + file.string(), "click 1"};
        if (refused)
            commands.push_back("click 1");
        commands.push_back("state");
    }
    const ScriptRun run(commands);
    EXPECT_TRUE(run.errors().empty());
    std::vector<nlohmann::json> states;
    for (const auto& l : run.lines)
        if (l.contains("state"))
            states.push_back(l["state"]);
    ASSERT_EQ(states.size(), refusedCuts.size() + 1);
    std::size_t boxes = 0;
    for (const auto& l : run.lines)
        if (l.value("window", "") == "ERRORBOX") {
            ++boxes;
            EXPECT_EQ(textOf(l, 0).substr(0, textOf(l, 0).find("\r\n")),
                      persist::kNotASavedGameMessage);
        }
    std::size_t expectedBoxes = 0;
    for (std::size_t i = 0; i < refusedCuts.size(); ++i) {
        if (!refusedCuts[i])
            continue;
        ++expectedBoxes;
        nlohmann::json before = states[i], after = states[i + 1];
        // The refresh after every load attempt marks the game as changed.
        before.erase("gameDirty");
        after.erase("gameDirty");
        EXPECT_EQ(after, before) << "cut " << i * 5 << " changed the game";
    }
    EXPECT_EQ(boxes, expectedBoxes);
}

} // namespace
} // namespace marvola::faults
