// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/HangupSave.h"
#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace marvola::persist {
namespace {

namespace fs = std::filesystem;

GameState unsaved(std::string name) {
    GameState s;
    s.resetForNewGame(std::move(name));
    s.year = 180;
    s.gameDirty = true;
    return s;
}

History oneYear(const GameState& s) {
    History h;
    h.append(recordOfYearEnd(181, false, s, {{"BILANZ1", {{801, s.playerName}}}}));
    return h;
}

// Runs with the working folder set to a folder of the test's own.
class WorkingFolder {
  public:
    explicit WorkingFolder(const fs::path& folder) : old_(fs::current_path()) {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(old_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

  private:
    fs::path old_;
};

class HangupSave : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(work_);
        std::ofstream(blocker_) << "a file where a folder would be";
    }
    void expectKept(const HangupKept& kept, const fs::path& folder) {
        ASSERT_FALSE(kept.lost());
        EXPECT_EQ(kept.file.parent_path(), folder);
        GameState back;
        ASSERT_EQ(loadGame(back, kept.file), LoadResult::Loaded);
        EXPECT_EQ(back.playerName, "Gaius");
        History history;
        EXPECT_EQ(loadHistory(history, kept.file, back), HistoryRead::Loaded);
        EXPECT_EQ(history, oneYear(game_));
    }

    test_support::TestFolder folder_{"hangup-save"};
    const fs::path& root_ = folder_.path();
    test_support::StateHome home_{root_ / "state"};
    const fs::path work_ = root_ / "work";
    const fs::path blocker_ = root_ / "blocker";
    const GameState game_ = unsaved("Gaius");
};

// Where a folder takes nothing the next is tried: the state folder, the
// autosave folder, the working folder; each says where the game went.
TEST_F(HangupSave, EachFolderThatFailsGivesWayToTheNext) {
    const fs::path blocked = blocker_ / "x";
    struct Case {
        const char* name;
        HangupFolders folders;
        HangupKeptIn where;
        fs::path folder;
        std::string sentence; // with FILE for the path written
    };
    const std::string offered = "; der nächste Start bietet es an.";
    const Case cases[] = {
        {"TheUsualPlace", hangupFolders(), HangupKeptIn::StateFolder, stateFolder(),
         "marvola: Das nicht gespeicherte Spiel wurde gesichert" + offered},
        {"StateFolderFails",
         {blocked, autosaveFolder(), work_},
         HangupKeptIn::AutosaveFolder,
         autosaveFolder(),
         "marvola: Das nicht gespeicherte Spiel wurde in „FILE“ gesichert" + offered},
        {"BothOfTheGamesFail",
         {blocked, blocked / "autosave", work_},
         HangupKeptIn::CurrentFolder,
         work_,
         "marvola: Das nicht gespeicherte Spiel wurde in „FILE“ gesichert."},
        {"NoStateFolder",
         {fs::path{}, fs::path{}, work_},
         HangupKeptIn::CurrentFolder,
         work_,
         "marvola: Das nicht gespeicherte Spiel wurde in „FILE“ gesichert."},
        {"AllFail",
         {blocked, blocked, blocked},
         HangupKeptIn::Lost,
         fs::path{},
         "marvola: Das nicht gespeicherte Spiel konnte nicht gesichert werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HangupKept kept = saveHangup(game_, oneYear(game_), {}, c.folders);
        EXPECT_EQ(kept.where, c.where);
        std::string sentence = c.sentence;
        if (const auto at = sentence.find("FILE"); at != std::string::npos)
            sentence.replace(at, 4, kept.file.string());
        EXPECT_EQ(hangupSentence(kept), sentence);
        if (!kept.lost())
            expectKept(kept, c.folder);
    }
    EXPECT_EQ(hangupSentence(HangupKept{}), "") << "nothing to keep, nothing to tell";
}

// Without XDG_STATE_HOME and HOME there is no state folder at all: the game
// goes into the working folder and the start, which cannot look there, does
// not offer it.
TEST_F(HangupSave, WithoutAStateFolderTheWorkingFolderKeepsIt) {
    const char* home = std::getenv("HOME");
    const std::string oldHome = home != nullptr ? home : "";
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    HangupKept kept;
    {
        WorkingFolder in(work_);
        kept = saveHangup(game_, oneYear(game_));
    }
    if (home != nullptr)
        ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(kept.where, HangupKeptIn::CurrentFolder);
    expectKept(kept, work_);
    EXPECT_TRUE(hangupSavesToOffer().empty());
}

// A file-size limit of nothing (ulimit -f 0) fails every folder alike; the
// game is not kept, and no half file stays behind anywhere.
TEST_F(HangupSave, AFileSizeLimitKeepsItNowhere) {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit none{0, old.rlim_max};
    HangupKept kept;
    {
        WorkingFolder in(work_);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
        kept = saveHangup(game_, oneYear(game_));
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    EXPECT_EQ(kept.where, HangupKeptIn::Lost);
    EXPECT_EQ(hangupSentence(kept),
              "marvola: Das nicht gespeicherte Spiel konnte nicht gesichert werden.");
    for (const auto& e : fs::recursive_directory_iterator(root_))
        EXPECT_TRUE(!e.is_regular_file() || e.path() == blocker_) << e.path();
}

// Once a folder takes the game again, the copy the game left in a worse
// place goes: one game, one file.
TEST_F(HangupSave, AGameKeptAgainLeavesOneCopy) {
    const HangupFolders fallback{blocker_ / "x", blocker_ / "y", work_};
    const HangupKept first = saveHangup(game_, oneYear(game_), {}, fallback);
    ASSERT_EQ(first.where, HangupKeptIn::CurrentFolder);
    const HangupKept second = saveHangup(game_, oneYear(game_), first.file, hangupFolders());
    ASSERT_EQ(second.where, HangupKeptIn::StateFolder);
    EXPECT_FALSE(fs::exists(first.file));
    EXPECT_FALSE(fs::exists(historyPathFor(first.file)));
    EXPECT_EQ(hangupSavesToOffer(), std::vector<fs::path>{second.file});
}

// A game that went to the autosave folder is offered as one kept in the state
// folder, and so is the name older runs gave the hang-up save; the newest first.
TEST_F(HangupSave, TheStartOffersEveryKeptGameNewestFirst) {
    const HangupKept inAutosaves =
        saveHangup(unsaved("Marcus"), History{}, {}, {fs::path{}, autosaveFolder(), fs::path{}});
    ASSERT_EQ(inAutosaves.where, HangupKeptIn::AutosaveFolder);
    const fs::path older = stateFolder() / "hangup.sav";
    ASSERT_EQ(saveGame(unsaved("Titus"), older), SaveResult::Saved);
    const HangupKept usual = saveHangup(game_, oneYear(game_));
    ASSERT_EQ(autosave(unsaved("Quintus"), History{}), SaveResult::Saved);
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(older, now - std::chrono::hours(2));
    fs::last_write_time(inAutosaves.file, now - std::chrono::hours(1));
    EXPECT_EQ(hangupSavesToOffer(), (std::vector<fs::path>{usual.file, inAutosaves.file, older}));
}

} // namespace
} // namespace marvola::persist
