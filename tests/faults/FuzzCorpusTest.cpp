// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every input in fuzz/corpus through the code its fuzz target checks.
// A case the fuzzer finds is added to its target's folder there (named for
// what it shows), so that it is tested here on every build and seeds every
// later fuzz run.
#include "actions/AmountReading.h"
#include "actions/Calculator.h"
#include "persist/SavedGame.h"
#include "shell/platform/Bitmap.h"
#include "shell/script/ScriptDriver.h"
#include "tests/faults/FaultFixtures.h"
#include "tests/script/ScriptRun.h"

#include <gtest/gtest.h>

#include <sstream>

namespace marvola::faults {
namespace {

// Feeds stored inputs to the saved game reader, the bitmap reader, the amount reader, the
// calculator and the script driver, and checks rules that must hold for any bytes, not particular
// results. The list is sorted because a directory is read in no fixed order, and an empty folder
// counts as a failure, since the loops over it would otherwise pass without checking anything.
std::vector<fs::path> corpus(const std::string& target) {
    std::vector<fs::path> files;
    const fs::path folder = fs::path(MARVOLA_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / target;
    for (const auto& e : fs::directory_iterator(folder))
        files.push_back(e.path());
    std::sort(files.begin(), files.end());
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

TEST(FuzzCorpus, SavedGames) {
    for (const auto& f : corpus("saved_game")) {
        std::istringstream in(readBytes(f));
        // Starts from known contents, so that a refused input can be shown to have changed
        // nothing.
        GameState s = estateA();
        if (persist::readSavedGame(s, in) != persist::LoadResult::Loaded) {
            EXPECT_EQ(persist::encodeSavedGame(s), persist::encodeSavedGame(estateA())) << f;
            continue;
        }
        const std::string written = persist::encodeSavedGame(s);
        std::istringstream again(written);
        // Starts from the other estate: a field that reading failed to set would keep its value
        // and show in the comparison.
        GameState t = estateB();
        EXPECT_EQ(persist::readSavedGame(t, again), persist::LoadResult::Loaded) << f;
        EXPECT_EQ(persist::encodeSavedGame(t), written) << f;
    }
}

TEST(FuzzCorpus, Bitmaps) {
    for (const auto& f : corpus("bitmap")) {
        std::istringstream in(readBytes(f));
        const BitmapResult r = readBitmap(in);
        // A picture that was read has one index per pixel; a refusal carries one of the two known
        // errors.
        if (r.ok())
            EXPECT_EQ(r.picture->indices.size(),
                      static_cast<std::size_t>(r.picture->width) * r.picture->height)
                << f;
        else
            EXPECT_TRUE(r.error == kBitmapNotWindows30 || r.error == kBitmapCannotCreate) << f;
    }
}

TEST(FuzzCorpus, AmountsAndKeys) {
    for (const auto& f : corpus("amount_keys")) {
        const std::string bytes = readBytes(f);
        if (bytes.empty())
            continue;
        const std::string_view rest = std::string_view(bytes).substr(1);
        // The first byte picks the code to test and the rest is its input: '0' (48, even) goes to
        // readAmount, '1' (49, odd) to the calculator.
        if (bytes[0] % 2 == 0) {
            const Amount a = readAmount(rest);
            EXPECT_TRUE(a.valid || a.value == 0) << f;
            continue;
        }
        Calculator c;
        // Unsigned, so that bytes above 127 reach pressKey as 128 to 255 and not as negative
        // numbers.
        for (unsigned char key : rest) {
            c.pressKey(key);
            EXPECT_TRUE(c.displayText() == "Error" || c.displayText().size() <= 8) << f;
        }
    }
}

// The script target's inputs, in a folder of their own since they may save.
TEST(FuzzCorpus, ScriptCommands) {
    TempFolder tmp;
    const fs::path back = fs::current_path();
    fs::current_path(tmp.path());
    // The folder has already been changed here, so MARVOLA_TEST_DATA must be an absolute path for
    // corpus() to find its files.
    for (const auto& f : corpus("script_commands")) {
        std::string commands = readBytes(f);
        // Without slashes a file name in the commands cannot lead through another folder.
        std::erase(commands, '/');
        std::istringstream in(commands);
        std::ostringstream out;
        testing::FixedClock clock;
        Random random(clock);
        EXPECT_EQ(script::runScript(in, out, random), 0) << f;
        // Whatever the commands were, each line of output must be a JSON object; parse is told not
        // to throw, so a broken line fails the check instead.
        std::istringstream written(out.str());
        for (std::string line; std::getline(written, line);)
            EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object())
                << f << ": " << line;
    }
    // Before tmp goes out of scope and removes the folder the process is working in.
    fs::current_path(back);
}

} // namespace
} // namespace marvola::faults
