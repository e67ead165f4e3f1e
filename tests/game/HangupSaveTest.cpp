// SPDX-License-Identifier: GPL-3.0-or-later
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
#include <memory>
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
        const persist::HangupKept written = persist::saveHangup(kept, keptHistory_);
        ASSERT_EQ(written.where, persist::HangupKeptIn::StateFolder);
        keptFile_ = written.file;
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
    fs::path keptFile_; // the fixture's hang-up save
    History history_;   // the chronicle of the game run() played
    test_support::TestFolder folder_{"hangup"};
    const fs::path& root_ = folder_.path();
    test_support::StateHome home_{root_};
};

TEST_F(HangupSave, AKeptGameWithoutANameIsToldWithoutOne) {
    GameState nameless;
    nameless.year = 202;
    ASSERT_FALSE(persist::saveHangup(nameless, History{}).lost());
    run(Game::HangupSave::On, ui::kCancel);
    ASSERT_EQ(services_.questions.size(), 2U);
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
    EXPECT_FALSE(fs::exists(keptFile_));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.sav"));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.chronik"));
}

TEST_F(HangupSave, AbbrechenPutsItAmongTheAutosaves) {
    const GameState s = run(Game::HangupSave::On, ui::kCancel);
    EXPECT_EQ(s.money, GameState{}.money);
    EXPECT_TRUE(history_.empty());
    EXPECT_FALSE(s.gameDirty);
    EXPECT_FALSE(fs::exists(keptFile_));
    EXPECT_TRUE(fs::exists(persist::autosaveFolder() / "Gaius 199 v.Chr.sav"));
}

TEST_F(HangupSave, TheScriptDriversGameNeitherAsksNorTouchesIt) {
    run(Game::HangupSave::Off, ui::kOk);
    EXPECT_TRUE(services_.questions.empty());
    EXPECT_TRUE(fs::exists(keptFile_));
}

TEST_F(HangupSave, OnlyAnUnsavedGameIsWritten) {
    fs::remove(keptFile_);
    FixedClock clock;
    Random random(clock);
    Game game(services_, random, Game::HangupSave::On);
    EXPECT_EQ(game.saveForHangup().where, persist::HangupKeptIn::Nothing) << "no game yet";
    game.run();
    EXPECT_EQ(game.saveForHangup().where, persist::HangupKeptIn::Nothing);
    EXPECT_TRUE(persist::hangupSavesToOffer().empty()) << "a fresh game is not worth keeping";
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
    const persist::HangupKept written = game.saveForHangup();
    ASSERT_EQ(written.where, persist::HangupKeptIn::StateFolder);
    GameState kept;
    ASSERT_EQ(persist::loadGame(kept, written.file), persist::LoadResult::Loaded);
    History keptHistory;
    EXPECT_EQ(persist::loadHistory(keptHistory, written.file, kept), persist::HistoryRead::Loaded);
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
    const persist::HangupKept written = game.saveForHangup();
    ASSERT_EQ(written.where, persist::HangupKeptIn::StateFolder);
    GameState kept;
    ASSERT_EQ(persist::loadGame(kept, written.file), persist::LoadResult::Loaded);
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
    EXPECT_TRUE(fs::exists(keptFile_));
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

// Two games that end at once (two terminals, a terminal and the desktop) with
// one state folder: each keeps its game beside its own chronicle, and the
// next start offers both, the newest first, after them the fixture's.
class TwoGames : public HangupSave {
  protected:
    // A game of its own for the player, played one year, in a Game that
    // loaded it; the Game stays until the test ends, as a running program.
    Game& playing(const std::string& name, int32_t money) {
        GameState s;
        s.resetForNewGame(name);
        s.year = 198;
        s.money = money;
        History h;
        h.append(recordOfYearEnd(199, false, s, {{"BILANZ1", {{801, name}}}}));
        const fs::path file = root_ / (name + ".sav");
        EXPECT_EQ(persist::saveGameAndHistory(s, h, file), persist::SaveResult::Saved);
        auto& game = games_.emplace_back(std::make_unique<Game>(services_, random_));
        game->openAtStart(file.string());
        game->run();
        return *game;
    }
    static void expectItsOwnChronicle(const fs::path& file, const std::string& name) {
        GameState held;
        ASSERT_EQ(persist::loadGame(held, file), persist::LoadResult::Loaded);
        EXPECT_EQ(held.playerName, name);
        History history;
        ASSERT_EQ(persist::loadHistory(history, file, held), persist::HistoryRead::Loaded);
        ASSERT_EQ(history.size(), 1U);
        EXPECT_EQ(history.records().back().reports.at(0).texts.at(0).second, name);
    }

    FixedClock clock_;
    Random random_{clock_};
    std::vector<std::unique_ptr<Game>> games_;
};

TEST_F(TwoGames, BothAreKeptEachWithItsChronicleAndOfferedNewestFirst) {
    Game& alpha = playing("Alpha", 100);
    Game& beta = playing("Beta", 200);
    const persist::HangupKept a = alpha.saveForHangup();
    const persist::HangupKept b = beta.saveForHangup();
    ASSERT_EQ(a.where, persist::HangupKeptIn::StateFolder);
    ASSERT_EQ(b.where, persist::HangupKeptIn::StateFolder);
    EXPECT_NE(a.file, b.file);
    EXPECT_NE(a.file, keptFile_);
    expectItsOwnChronicle(a.file, "Alpha");
    expectItsOwnChronicle(b.file, "Beta");
    EXPECT_EQ(persist::hangupSavesToOffer(), (std::vector<fs::path>{b.file, a.file, keptFile_}));

    run(Game::HangupSave::On, ui::kCancel);
    ASSERT_EQ(services_.questions.size(), 3U);
    EXPECT_NE(services_.questions[0].find("von Beta (198 v.Chr)"), std::string::npos);
    EXPECT_NE(services_.questions[1].find("von Alpha (198 v.Chr)"), std::string::npos);
    EXPECT_NE(services_.questions[2].find("von Gaius (199 v.Chr)"), std::string::npos);
    EXPECT_TRUE(persist::hangupSavesToOffer().empty());
    for (const char* stem : {"Alpha 198 v.Chr", "Beta 198 v.Chr", "Gaius 199 v.Chr"})
        EXPECT_TRUE(fs::exists(persist::autosaveFolder() / (std::string(stem) + ".chronik")))
            << stem;
}

// The first game taken up ends the questions; the older ones wait.
TEST_F(TwoGames, TheOneTakenUpEndsTheOffers) {
    const fs::path alpha = playing("Alpha", 100).saveForHangup().file;
    const fs::path beta = playing("Beta", 200).saveForHangup().file;
    class SecondIsTaken final : public ui::NullServices {
      public:
        int question(std::string_view text, std::string_view caption) override {
            ui::NullServices::question(text, caption);
            return questions.size() == 2 ? ui::kOk : ui::kCancel;
        }
    } services;
    Game next(services, random_, Game::HangupSave::On);
    next.run();
    EXPECT_EQ(services.questions.size(), 2U);
    EXPECT_EQ(next.state()->playerName, "Alpha");
    EXPECT_EQ(next.state()->money, 100);
    ASSERT_EQ(next.history()->size(), 1U);
    EXPECT_EQ(persist::hangupSavesToOffer(), std::vector<fs::path>{keptFile_});
    EXPECT_FALSE(fs::exists(beta));
    EXPECT_FALSE(fs::exists(alpha));
}

// One game ending twice (a session checkpoint, then the signal) keeps one
// file, the later game, and never takes another's place.
TEST_F(TwoGames, OneGameKeptTwiceReplacesOnlyItsOwn) {
    Game& alpha = playing("Alpha", 100);
    const persist::HangupKept first = alpha.saveForHangup();
    const persist::HangupKept second = alpha.saveForHangup();
    EXPECT_EQ(second.file, first.file);
    EXPECT_EQ(alpha.hangupSaveWritten(), first.file);
    EXPECT_EQ(persist::hangupSavesToOffer(), (std::vector<fs::path>{first.file, keptFile_}));
    GameState held;
    ASSERT_EQ(persist::loadGame(held, keptFile_), persist::LoadResult::Loaded);
    EXPECT_EQ(held.playerName, "Gaius");
}

} // namespace
} // namespace marvola
