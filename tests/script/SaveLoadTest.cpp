// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptRun.h"
#include "resources/MainWindowIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace marvola::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Plays the saving and loading of games through scripted runs and then reads the snapshots, the
// reported state and the files left on disk. Each SaveLoad test works in a temporary folder of its
// own, made before it and removed after it, and its scripts type full paths into that folder.
// Separate ScriptRun objects share nothing here but those files, which is how a load is shown to
// depend on the file alone. The NameEntry tests at the end save nothing and so do without the
// folder; they cover player names that a saved game cannot hold.
class SaveLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so tests of this fixture do not see each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("marvola-saveload-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left the folder behind, and old files would mislead the
        // checks that a file does or does not exist.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // GoogleTest calls this even after a failed ASSERT has ended the test body early.
    void TearDown() override { fs::remove_all(dir_); }
    // Only builds the name. Folders inside it, as in "none/rom", are not created, and the tests of
    // failing saves rely on that.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

TEST_F(SaveLoad, SavedGameLoadsBackAndEndAsksNothingAfterASave) {
    ScriptRun saved(newGame("Gaius") + std::vector<std::string>{"click 104",
                                                                "type 100 " + path("rom"),
                                                                "click 1", "state", "click 102"});
    const json saveBox = saved.window("SAVEFILE");
    EXPECT_EQ(saveBox["caption"], "Spielstand speichern");
    EXPECT_EQ(textOf(saveBox, 100), "Gaius.sav");
    // The script typed "rom" without an ending; the save added ".sav".
    EXPECT_TRUE(fs::exists(path("rom.sav")));
    EXPECT_EQ(saved.state()["gameDirty"], false);
    // Had "&Ende" asked, the script would have run out at the question and the last line would not
    // be the exit.
    EXPECT_EQ(saved.last(), json({{"exit", 0}})); // no question

    // A new run with no game of its own, so the name and figures below can only come from the
    // file. Nothing is unsaved yet, so "click 103" leads straight to the file choice.
    ScriptRun loaded({"click 103", "type 100 " + path("rom.sav"), "click 1", "state"});
    EXPECT_EQ(textOf(loaded.window("OPENFILE"), 100), "*.sav");
    EXPECT_EQ(loaded.window("OPENFILE")["caption"], "Spielstand laden");
    const json state = loaded.state();
    EXPECT_EQ(state["playerName"], "Gaius");
    EXPECT_EQ(state["money"], 4000);
    EXPECT_EQ(state["land"], 100);
    EXPECT_EQ(state["gameDirty"], true); // the refresh after loading
    EXPECT_EQ(textOf(loaded.snapshots().back(), ids::main_window::kTitleAndName), " Römer Gaius");
}

// A failed save says which file and why, then offers the file choice again on
// the same name; cancelling it leaves the game unsaved.
TEST_F(SaveLoad, ACancelledOrFailedSaveLeavesTheGameUnsaved) {
    const std::string missing = path("no/such/folder/rom.sav");
    // The first choice is cancelled at once. The second fails, "click 1" closes the error box,
    // "click 2" cancels the choice offered again, and "click 102" tries to quit.
    ScriptRun run(newGame("Gaius") + std::vector<std::string>{"click 104", "click 2", "click 104",
                                                              "type 100 " + missing, "click 1",
                                                              "click 1", "click 2", "click 102"});
    const json box = run.window("ERRORBOX");
    EXPECT_EQ(textOf(box, 0), "Der Spielstand konnte nicht gespeichert werden.\r\n„" + missing +
                                  "“: Der Ordner wurde nicht gefunden");
    const json again = run.window("SAVEFILE", 2);
    EXPECT_EQ(textOf(again, 100), missing);
    EXPECT_EQ(again["stack"], json::array({"MARVOLA", "SAVEFILE"}));
    EXPECT_EQ(run.snapshots().back()["window"], "MESSAGEBOX"); // "&Ende" still asks
}

// A NUL typed into the name would save to the file its start names, the
// chronicle into the same file: it is refused, and the next name saves.
TEST_F(SaveLoad, ANameWithANulIsRefusedAndTheFileChoiceOpensAgain) {
    // The NUL is added as a std::string of length one, because a literal "\0cd" would be taken as
    // a C string and end before its first character.
    const std::string typed = path("ab") + std::string(1, '\0') + "cd";
    ScriptRun run(newGame("Gaius") +
                  std::vector<std::string>{"click 104", "type 100 " + typed, "click 1", "click 1",
                                           "type 100 " + path("rom"), "click 1", "click 102"});
    // The message shows the NUL as "?", and ".sav" has already been added to the refused name.
    EXPECT_EQ(textOf(run.window("ERRORBOX"), 0),
              "Der Spielstand konnte nicht gespeichert werden.\r\n„" + path("ab") +
                  "?cd.sav“: Der Name enthält ein Steuerzeichen");
    // Kept in a local so that box, box + 1 and end() all belong to one container.
    const auto shown = run.snapshots();
    const auto box = std::find_if(shown.begin(), shown.end(),
                                  [](const json& s) { return s["window"] == "ERRORBOX"; });
    ASSERT_NE(box, shown.end());
    // The next lines read the snapshot after the error box, so there has to be one.
    ASSERT_NE(box + 1, shown.end());
    EXPECT_EQ((box + 1)->at("window"), "SAVEFILE");
    EXPECT_EQ(textOf(*(box + 1), 100), typed + ".sav");
    // This is the file a name cut off at the NUL would have created.
    EXPECT_FALSE(fs::exists(path("ab")));
    EXPECT_TRUE(fs::exists(path("rom.sav")));
    EXPECT_EQ(run.last(), json({{"exit", 0}}));
}

TEST_F(SaveLoad, AFailedSaveCanGoToAnotherPlace) {
    ScriptRun run(newGame("Gaius") +
                  std::vector<std::string>{"click 104", "type 100 " + path("none/rom"), "click 1",
                                           "click 1", "type 100 " + path("rom"), "click 1",
                                           "click 102"});
    // The second path can only be typed if the file choice came back after the error box, so this
    // file also proves that it did.
    EXPECT_TRUE(fs::exists(path("rom.sav")));
    EXPECT_EQ(run.last(), json({{"exit", 0}})); // saved: "&Ende" asks nothing
}

// "&Speichern" proposes the file the game came from or went to last; a new
// game proposes its player's name again.
TEST_F(SaveLoad, SaveProposesTheLastFile) {
    ScriptRun saved(newGame("Gaius") +
                    std::vector<std::string>{"click 104", "type 100 " + path("rom"), "click 1",
                                             "click 104", "click 2", "click 103",
                                             "type 100 " + path("rom.sav"), "click 1", "click 104",
                                             "click 2"});
    // The index counts snapshots, and typing makes one too: 0 is the first opening, 1 the same
    // window after typing, 2 the second opening and 3 the one after the load.
    EXPECT_EQ(textOf(saved.window("SAVEFILE", 0), 100), "Gaius.sav");
    EXPECT_EQ(textOf(saved.window("SAVEFILE", 2), 100), path("rom.sav"));
    EXPECT_EQ(textOf(saved.window("SAVEFILE", 3), 100), path("rom.sav")); // after the load
    // The game has just been saved, so "click 101" asks no question and "click 1" accepts the
    // offered name Gaius. A remembered path would show up in the last snapshot.
    ScriptRun fresh(newGame("Gaius") +
                    std::vector<std::string>{"click 104", "type 100 " + path("rom"), "click 1",
                                             "click 101", "click 1", "click 352", "click 104"});
    EXPECT_EQ(textOf(fresh.snapshots().back(), 100), "Gaius.sav");
}

TEST_F(SaveLoad, ADamagedOrMissingFileChangesNothing) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // run starts. Its third line is a word where a number is expected.
    std::ofstream(path("bad.sav"), std::ios::binary) << "0\r\n4000\r\nviel\r\n";
    // The new game is unsaved, so each "click 103" brings a question first, which "click 1"
    // confirms. Unlike a failed save, a failed load goes back to the main window, where the second
    // "click 103" is pressed.
    ScriptRun run(newGame("Gaius") + std::vector<std::string>{"click 103", "click 1",
                                                              "type 100 " + path("bad.sav"),
                                                              "click 1", "click 1", "click 103",
                                                              "click 1", "type 100 " + path("none"),
                                                              "click 1", "click 1", "state"});
    EXPECT_EQ(textOf(run.window("ERRORBOX", 0), 0),
              "Die Datei ist kein gültiger Spielstand.\r\n„" + path("bad.sav") +
                  "“: Sie enthält nicht die Zahlen eines Spielstands");
    EXPECT_EQ(textOf(run.window("ERRORBOX", 1), 0), "Die Datei kann nicht geöffnet werden.\r\n„" +
                                                        path("none.sav") +
                                                        "“: Die Datei wurde nicht gefunden");
    // Confirming the question does not yet give up the running game; it is still there after both
    // failures.
    EXPECT_EQ(run.state()["playerName"], "Gaius");
    EXPECT_EQ(run.state()["money"], 4000);
}

TEST_F(SaveLoad, TheProposedNameNeverLeavesTheFolder) {
    ScriptRun run({"click 101", "type 100 ../a/b", "click 1", "click 352", "click 104"});
    const std::string proposed = textOf(run.window("SAVEFILE"), 100);
    // Without a slash the dots are only part of a file name and cannot lead to another folder.
    EXPECT_EQ(proposed.find('/'), std::string::npos) << proposed;
}

// Every year end leaves a copy of the game in the autosave folder, unless
// MARVOLA_AUTOSAVE=0; the game still counts as unsaved.
TEST_F(SaveLoad, EveryYearEndIsAutosaved) {
    const char* old = std::getenv("XDG_STATE_HOME");
    // Copied because setenv may invalidate the pointer getenv returned. After that, old only tells
    // whether the variable was set at all.
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_STATE_HOME", dir_.c_str(), 1);
    const std::vector<std::string> year{"click 999", "click 800", "click 309", "click 1304",
                                        "state"};
    ScriptRun run(newGame("Gaius") + year);
    // The checks here are EXPECTs: a failing ASSERT would leave the test before the environment is
    // restored.
    EXPECT_EQ(run.state()["gameDirty"], true);
    EXPECT_TRUE(fs::exists(dir_ / "marvola" / "autosave" / "Gaius 201 v.Chr.sav"));
    // Removes the first run's copy, so that anything found later must come from the run with
    // autosave off.
    fs::remove_all(dir_ / "marvola");
    ::setenv("MARVOLA_AUTOSAVE", "0", 1);
    ScriptRun off(newGame("Gaius") + year);
    ::unsetenv("MARVOLA_AUTOSAVE");
    EXPECT_FALSE(fs::exists(dir_ / "marvola" / "autosave"));
    // The environment belongs to the whole process, so later tests would inherit the change. A
    // variable that was unset is unset again, not left empty.
    if (old != nullptr)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

// Abbrechen after a refused name leaves the buffer as it was before it: the
// last name of the run, or an empty one, which is asked for again.
TEST(NameEntry, AbbrechenAfterARefusedNameKeepsTheBufferAsItWas) {
    // Nothing was entered before, so Abbrechen falls back to an empty name and the input window
    // opens once more.
    ScriptRun first({"click 101", "type 100 Łukasz", "click 1", "click 1", "click 2"});
    EXPECT_EQ(first.snapshots().back()["window"], "INPUT");
    EXPECT_EQ(textOf(first.snapshots().back(), 100), "");
    // Here a game is unsaved, so the first "click 1" answers the question. The next two send the
    // refused name and close the error box, and "click 2" is Abbrechen, which keeps Marcus.
    ScriptRun second(newGame("Marcus") +
                     std::vector<std::string>{"click 101", "click 1", "type 100 Łukasz", "click 1",
                                              "click 1", "click 2", "click 352", "state"});
    EXPECT_EQ(second.state()["playerName"], "Marcus");
}

TEST(NameEntry, ANameTheSavedGameCannotHoldIsAskedAgain) {
    // "Ł" is refused but "ü" passes, so the limit is not plain ASCII.
    ScriptRun run({"click 101", "type 100 Łukasz", "click 1", "click 1", "type 100 Jürgen",
                   "click 1", "click 352", "state"});
    EXPECT_EQ(textOf(run.window("ERRORBOX"), 0),
              "Dieser Name enthält Zeichen, die sich nicht speichern lassen.");
    EXPECT_EQ(run.state()["playerName"], "Jürgen");
}

} // namespace
} // namespace marvola::testing
