// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace marvola::persist {
namespace {

namespace fs = std::filesystem;

// Points XDG_STATE_HOME at a fresh folder for the test's life.
class Autosave : public ::testing::Test {
  protected:
    std::set<std::string> saves() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(autosaveFolder()))
            names.insert(e.path().filename().string());
        return names;
    }
    marvola::test_support::TestFolder folder_{"autosave"};
    const fs::path& root_ = folder_.path();
    marvola::test_support::StateHome home_{root_};
};

GameState game(std::string name, int16_t year, bool afterChrist = false) {
    GameState s;
    s.resetForNewGame(std::move(name));
    s.year = year;
    s.afterChrist = afterChrist;
    return s;
}

TEST_F(Autosave, TheFolderFollowsXdgStateHomeAndFallsBackToTheHome) {
    EXPECT_EQ(autosaveFolder(), root_ / "marvola" / "autosave");
    EXPECT_EQ(hangupFolders()[0], root_ / "marvola");
    ::setenv("XDG_STATE_HOME", "relative/path", 1); // not absolute: not to be used
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(stateFolder(), fs::path(home) / ".local" / "state" / "marvola");
}

TEST_F(Autosave, NamedAfterThePlayerAndTheYear) {
    EXPECT_EQ(autosaveName(game("Gaius", 199)), "Gaius 199 v.Chr.sav");
    EXPECT_EQ(autosaveName(game("Marcus", 12, true)), "Marcus 12 n.Chr.sav");
    EXPECT_EQ(autosaveName(game("a/b:c", 202)), "abc 202 v.Chr.sav");
    EXPECT_EQ(autosaveName(game("", 202)), "Spielstand 202 v.Chr.sav");
}

TEST_F(Autosave, WritesAReadableGameAndLeavesItUnsaved) {
    GameState s = game("Gaius", 199);
    s.money = 12345;
    s.gameDirty = true;
    ASSERT_EQ(autosave(s, History{}), SaveResult::Saved);
    EXPECT_TRUE(s.gameDirty);
    GameState back;
    ASSERT_EQ(loadGame(back, autosaveFolder() / "Gaius 199 v.Chr.sav"), LoadResult::Loaded);
    EXPECT_EQ(back.money, 12345);
    EXPECT_EQ(fs::status(autosaveFolder().parent_path()).permissions() & fs::perms::all,
              fs::perms::owner_all);
}

// A save and its chronicle are one autosave: they are counted once and go
// together; a chronicle whose save is gone goes once it is older than all kept.
TEST_F(Autosave, KeepsTheTenNewestEachWithItsChronicle) {
    const auto now = fs::file_time_type::clock::now();
    const auto age = [&](const std::string& file, int minutes) {
        fs::last_write_time(autosaveFolder() / file, now - std::chrono::minutes(minutes));
    };
    for (int16_t year = 202; year > 190; --year) {
        ASSERT_EQ(autosave(game("Gaius", year), History{}), SaveResult::Saved);
        // Later years are newer, whatever the clock's resolution.
        const std::string stem = "Gaius " + std::to_string(year) + " v.Chr";
        age(stem + ".sav", year);
        age(stem + ".chronik", year);
    }
    // Left by a program that ended between its two files: one older than every
    // save kept, one newer.
    std::ofstream(autosaveFolder() / "Marcus 150 v.Chr.chronik") << "{}\n";
    age("Marcus 150 v.Chr.chronik", 300);
    std::ofstream(autosaveFolder() / "Marcus 149 v.Chr.chronik") << "{}\n";
    age("Marcus 149 v.Chr.chronik", 1);
    ASSERT_EQ(autosave(game("Gaius", 190), History{}), SaveResult::Saved);
    std::set<std::string> expected{"Marcus 149 v.Chr.chronik"};
    for (int year = 199; year >= 190; --year)
        for (const char* extension : {".sav", ".chronik"})
            expected.insert("Gaius " + std::to_string(year) + " v.Chr" + extension);
    EXPECT_EQ(saves(), expected);
}

// Years ended faster than the file system's clock moves on (whole seconds in
// a browser's, two on some disks) leave saves of one time; the one just
// written is still the newest.
TEST_F(Autosave, TheSaveJustWrittenStaysWhenTheOthersShareOrPassItsTime) {
    const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
    for (int16_t year = 202; year > 190; --year) {
        ASSERT_EQ(autosave(game("Gaius", year), History{}), SaveResult::Saved);
        for (const auto& e : fs::directory_iterator(autosaveFolder()))
            fs::last_write_time(e.path(), later);
    }
    ASSERT_EQ(autosave(game("Gaius", 190), History{}), SaveResult::Saved);
    const auto kept = saves();
    EXPECT_EQ(kept.size(), 2 * kAutosavesKept);
    EXPECT_TRUE(kept.count("Gaius 190 v.Chr.sav") && kept.count("Gaius 190 v.Chr.chronik"));
    EXPECT_GT(fs::last_write_time(autosaveFolder() / "Gaius 190 v.Chr.sav"), later);
}

TEST_F(Autosave, AFolderThatCannotBeMadeIsAFailure) {
    std::ofstream(root_ / "marvola") << "a file where the folder belongs";
    EXPECT_EQ(autosave(game("Gaius", 199), History{}), SaveResult::Failed);
}

TEST_F(Autosave, AMovedFileTakesTheNameOfItsGameAndItsChronicleAlong) {
    const HangupKept kept = saveHangup(game("Gaius", 199), History{});
    ASSERT_EQ(kept.where, HangupKeptIn::StateFolder);
    const fs::path hangup = kept.file;
    EXPECT_TRUE(fs::exists(historyPathFor(hangup)));
    ASSERT_TRUE(moveToAutosaves(hangup));
    EXPECT_FALSE(fs::exists(hangup));
    EXPECT_FALSE(fs::exists(historyPathFor(hangup)));
    EXPECT_EQ(saves(), (std::set<std::string>{"Gaius 199 v.Chr.sav", "Gaius 199 v.Chr.chronik"}));

    // A save without a chronicle does not take one of its new name's past.
    ASSERT_EQ(saveGame(game("Gaius", 199), hangup), SaveResult::Saved);
    ASSERT_TRUE(moveToAutosaves(hangup));
    EXPECT_EQ(saves(), std::set<std::string>{"Gaius 199 v.Chr.sav"});
}

// Two games of one player and year (two terminals on one saved game) are two
// games: the second moved does not take the first one's place.
TEST_F(Autosave, AMovedFileNeverReplacesAnotherGame) {
    GameState other = game("Gaius", 199);
    other.money = 4242;
    ASSERT_EQ(autosave(other, History{}), SaveResult::Saved);
    const fs::path hangup = saveHangup(game("Gaius", 199), History{}).file;
    ASSERT_TRUE(moveToAutosaves(hangup));
    EXPECT_EQ(saves(),
              (std::set<std::string>{"Gaius 199 v.Chr.sav", "Gaius 199 v.Chr.chronik",
                                     "Gaius 199 v.Chr (2).sav", "Gaius 199 v.Chr (2).chronik"}));
    GameState back;
    ASSERT_EQ(loadGame(back, autosaveFolder() / "Gaius 199 v.Chr.sav"), LoadResult::Loaded);
    EXPECT_EQ(back.money, 4242);
}

// Hang-up saves that went to the autosave folder wait there to be offered:
// however many years end meanwhile, the autosaves never count or remove them.
// One that holds no game is moved aside under a name the start does not offer.
TEST_F(Autosave, HangupSavesInTheFolderAreNoAutosaves) {
    const HangupKept kept =
        saveHangup(game("Marcus", 150), History{}, {}, {fs::path{}, autosaveFolder(), fs::path{}});
    ASSERT_EQ(kept.where, HangupKeptIn::AutosaveFolder);
    for (int16_t year = 202; year > 202 - int16_t(2 * kAutosavesKept); --year)
        ASSERT_EQ(autosave(game("Gaius", year), History{}), SaveResult::Saved);
    EXPECT_TRUE(fs::exists(kept.file));
    EXPECT_TRUE(fs::exists(historyPathFor(kept.file)));
    EXPECT_EQ(saves().size(), 2 * kAutosavesKept + 2);

    std::ofstream(stateFolder() / "hangup-2026-1.sav") << "no game\n";
    ASSERT_TRUE(moveToAutosaves(stateFolder() / "hangup-2026-1.sav"));
    EXPECT_TRUE(fs::exists(autosaveFolder() / "unlesbar-hangup-2026-1.sav"));
    // A player may be called so too; the autosave of the game is one.
    ASSERT_EQ(autosave(game("hangup-1", 150), History{}), SaveResult::Saved);
    EXPECT_TRUE(fs::exists(autosaveFolder() / "hangup-1 150 v.Chr.sav"));
    EXPECT_EQ(hangupSavesToOffer(), std::vector<fs::path>{kept.file});
}

} // namespace
} // namespace marvola::persist
