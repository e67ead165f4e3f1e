#include "persist/Autosave.h"
#include "persist/HistoryFile.h"
#include "persist/SavedGame.h"
#include "resources/MainWindowIds.h"
#include "resources/OpenDialog.h"
#include "shell/game/Game.h"
#include "sim/GameState.h"
#include "sim/Random.h"
#include "tests/TestFolder.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace marvola {
namespace {

namespace fs = std::filesystem;

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

// A game kept by a hang-up, in a state folder of the test's own.
class HangupSave : public ::testing::Test {
  protected:
    void SetUp() override {
        GameState kept;
        kept.resetForNewGame("Gaius");
        kept.year = 199;
        kept.money = 777;
        GameState after = kept;
        after.money = 700;
        keptHistory_.append(recordOfYearEnd(200, false, after, {{"BILANZ1", {{801, "Ruhe"}}}}));
        ASSERT_EQ(persist::saveHangup(kept, keptHistory_), persist::SaveResult::Saved);
    }
    // Runs the program up to its main window, which the services close at once.
    const GameState run(Game::HangupSave hangup, int answer) {
        services_.replies.question = answer;
        FixedClock clock;
        Random random(clock);
        Game game(services_, random, hangup);
        game.run();
        history_ = *game.history();
        return *game.state();
    }

    ui::NullServices services_;
    History keptHistory_;
    History history_; // the chronicle of the game run() played
    test_support::TestFolder folder_{"hangup"};
    const fs::path& root_ = folder_.path();
    test_support::StateHome home_{root_};
};

TEST_F(HangupSave, AKeptGameWithoutANameIsToldWithoutOne) {
    GameState nameless;
    nameless.year = 202;
    ASSERT_EQ(persist::saveHangup(nameless, History{}), persist::SaveResult::Saved);
    run(Game::HangupSave::On, ui::kCancel);
    ASSERT_EQ(services_.questions.size(), 1U);
    EXPECT_EQ(services_.questions[0], "Ein nicht gespeichertes Spiel (202 v.Chr) wurde gesichert. "
                                      "Soll es fortgesetzt werden?");
}

TEST_F(HangupSave, OkGoesOnWithTheKeptGameUnsaved) {
    const GameState s = run(Game::HangupSave::On, ui::kOk);
    ASSERT_EQ(services_.questions.size(), 1U);
    EXPECT_EQ(services_.questions[0], "Ein nicht gespeichertes Spiel von Gaius (199 v.Chr) wurde "
                                      "gesichert. Soll es fortgesetzt werden?");
    EXPECT_EQ(s.playerName, "Gaius");
    EXPECT_EQ(s.money, 777);
    EXPECT_TRUE(s.gameDirty);
    EXPECT_EQ(history_, keptHistory_);
    // Offered once, and kept among the autosaves with its chronicle.
    EXPECT_FALSE(fs::exists(persist::hangupSavePath()));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.sav"));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.chronik"));
}

TEST_F(HangupSave, AbbrechenPutsItAmongTheAutosaves) {
    const GameState s = run(Game::HangupSave::On, ui::kCancel);
    EXPECT_EQ(s.money, GameState{}.money);
    EXPECT_TRUE(history_.empty());
    EXPECT_FALSE(s.gameDirty);
    EXPECT_FALSE(fs::exists(persist::hangupSavePath()));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.sav"));
}

TEST_F(HangupSave, TheScriptDriversGameNeitherAsksNorTouchesIt) {
    run(Game::HangupSave::Off, ui::kOk);
    EXPECT_TRUE(services_.questions.empty());
    EXPECT_TRUE(fs::exists(persist::hangupSavePath()));
}

TEST_F(HangupSave, OnlyAnUnsavedGameIsWritten) {
    fs::remove(persist::hangupSavePath());
    FixedClock clock;
    Random random(clock);
    Game game(services_, random, Game::HangupSave::On);
    EXPECT_TRUE(game.saveForHangup()) << "no game yet: nothing to lose";
    game.run();
    EXPECT_TRUE(game.saveForHangup());
    EXPECT_FALSE(fs::exists(persist::hangupSavePath())) << "a fresh game is not worth keeping";
}

// What the hang-up keeps is the game with its chronicle, as a save keeps it.
TEST_F(HangupSave, TheChronicleIsKeptWithTheGame) {
    GameState named;
    named.resetForNewGame("Marcus");
    named.year = 201;
    History history;
    history.append(recordOfYearEnd(202, false, named, {{"BILANZ5", {{1300, "201 v.Chr "}}}}));
    const fs::path file = root_ / "rom.sav";
    ASSERT_EQ(persist::saveGameAndHistory(named, history, file), persist::SaveResult::Saved);
    FixedClock clock;
    Random random(clock);
    Game game(services_, random, Game::HangupSave::Off);
    game.openAtStart(file.string());
    game.run();
    ASSERT_EQ(*game.history(), history);
    ASSERT_TRUE(game.saveForHangup());
    GameState kept;
    ASSERT_EQ(persist::loadGame(kept, persist::hangupSavePath()), persist::LoadResult::Loaded);
    History keptHistory;
    EXPECT_EQ(persist::loadHistory(keptHistory, persist::hangupSavePath(), kept),
              persist::HistoryRead::Loaded);
    EXPECT_EQ(keptHistory, history);
}

// A program ended in the middle of a year end keeps the game as the year end
// found it: a year half turned is no game the rules know.
TEST_F(HangupSave, AYearEndCutShortKeepsTheYearBeforeIt) {
    struct Cut {};
    class CutInTheFirstReport final : public ui::NullServices {
      public:
        int runModal(ui::Dialog& dialog) override {
            if (dialog.templateName() != ids::main_window::kName)
                throw Cut{};
            return resources::runFromTemplate(
                *this, dialog, [](ui::DialogWindow& w) { w.click(ids::main_window::kEndOfYear); });
        }
    } services;
    services.replies.question = ui::kOk; // go on with the kept game of the fixture
    FixedClock clock;
    Random random(clock);
    Game game(services, random, Game::HangupSave::On);
    EXPECT_THROW(game.run(), Cut);
    ASSERT_TRUE(game.saveForHangup());
    GameState kept;
    ASSERT_EQ(persist::loadGame(kept, persist::hangupSavePath()), persist::LoadResult::Loaded);
    EXPECT_EQ(kept.year, 199);
    EXPECT_EQ(kept.money, 777);
}

// A saved game named on the command line comes before the kept one, which
// waits for the next start.
TEST_F(HangupSave, AGameNamedAtStartIsLoadedInstead) {
    GameState named;
    named.resetForNewGame("Marcus");
    named.money = 4242;
    const fs::path file = root_ / "rom.sav";
    ASSERT_EQ(persist::saveGame(named, file), persist::SaveResult::Saved);
    FixedClock clock;
    Random random(clock);
    Game game(services_, random, Game::HangupSave::On);
    game.openAtStart(file.string());
    game.run();
    EXPECT_EQ(game.state()->playerName, "Marcus");
    EXPECT_EQ(game.state()->money, 4242);
    EXPECT_TRUE(services_.questions.empty());
    EXPECT_TRUE(fs::exists(persist::hangupSavePath()));
}

TEST_F(HangupSave, ANamedFileThatIsNoGameGivesTheUsualMessage) {
    FixedClock clock;
    Random random(clock);
    Game game(services_, random, Game::HangupSave::Off);
    game.openAtStart((root_ / "none.sav").string());
    game.run();
    EXPECT_EQ(services_.errors,
              std::vector<std::string>{"Die Datei kann nicht geöffnet werden.\r\n„" +
                                       (root_ / "none.sav").string() +
                                       "“: Die Datei wurde nicht gefunden"});
    EXPECT_EQ(game.state()->money, GameState{}.money);
}

} // namespace
} // namespace marvola
