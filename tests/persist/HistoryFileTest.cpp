// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/HistoryFile.h"
#include "SavedGameFixtures.h"
#include "persist/HistoryJson.h"
#include "persist/SavedGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <optional>

namespace marvola::persist {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A game in 199 v.Chr. and a chronicle of its three year ends, with texts
// that must come back as they were: umlauts, line breaks, quotes, the bounds
// of the counts and reals that print long.
struct Chronicle {
    GameState game;
    History history;

    Chronicle() {
        game.resetForNewGame("Jörg");
        game.year = 199;
        int16_t year = 202;
        for (int i = 0; i < 3; ++i) {
            GameState after = game;
            after.money = i == 0 ? INT32_MIN : INT32_MAX;
            after.popularity = 0.1 + 0.2 * i;
            after.nobleStanding = -1.0 / 3.0;
            after.goods = {1, 2, 3, 4, 5, 6, 7, 8};
            after.tradeShips[6] = i;
            after.rankTitle = " Ädil ";
            history.append(
                recordOfYearEnd(year--, false, after,
                                {{"BILANZ1", {{801, "Ein \"Sturm\"\r\nüber Rom"}, {804, "-12"}}},
                                 {"BILANZ5", {{1300, "201 v.Chr "}, {1302, ""}}}}));
        }
    }
    std::string bytes() const { return encodeHistory(history, game); }
};

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

TEST(HistoryFile, ReadsBackWhatItWroteByteForByte) {
    const Chronicle c;
    const std::string bytes = c.bytes();
    History back;
    ASSERT_EQ(readHistory(back, bytes, c.game), HistoryRead::Loaded);
    EXPECT_EQ(back, c.history);
    EXPECT_EQ(encodeHistory(back, c.game), bytes);

    const auto lines = linesOf(bytes);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(
        nlohmann::json::parse(lines[0]),
        nlohmann::json::parse(
            R"({"version":1,"playerName":"Jörg","year":199,"afterChrist":false,"records":3})"));
    // Plain UTF-8, not \u escapes.
    EXPECT_NE(bytes.find("Jörg"), std::string::npos);
    EXPECT_NE(bytes.find("über Rom"), std::string::npos);
    EXPECT_EQ(bytes.find("\\u"), std::string::npos);
    const auto record = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(record["year"], 202);
    EXPECT_EQ(record["money"], INT32_MIN);
    EXPECT_EQ(record["reports"][0]["template"], "BILANZ1");
    EXPECT_EQ(record["reports"][0]["texts"][0],
              nlohmann::json::parse(R"([801,"Ein \"Sturm\"\r\nüber Rom"])"));
}

// A record's line, field by field: the chronicles already written are read
// by it, and whatever else reads them goes by its order.
TEST(HistoryFile, ARecordLineHoldsTheseBytes) {
    GameState after;
    after.rankTitle = " Ädil ";
    after.year = 201;
    after.money = -7;
    after.land = 11;
    after.slaves = 12;
    after.ships = 13;
    after.soldiers = 14;
    after.riders = 15;
    after.soldiersAtWar = 16;
    after.ridersAtWar = 17;
    after.tradeShips = {1, 2, 3, 4, 5, 6, 7};
    after.privateerShips = 18;
    after.goods = {21, 22, 23, 24, 25, 26, 27, 28};
    after.popularity = 0.1;
    after.nobleStanding = -1.0 / 3.0;
    after.clientDonations = 31;
    after.marriageDelay = 3;
    const HistoryRecord r = recordOfYearEnd(202, false, after, {{"BILANZ1", {{801, "x"}}}});
    EXPECT_EQ(historyRecordLine(r),
              R"({"year":202,"afterChrist":false,"rankTitle":" Ädil ",)"
              R"("money":-7,"land":11,"slaves":12,"ships":13,"soldiers":14,"riders":15,)"
              R"("popularity":0.1,"nobleStanding":-0.3333333333333333,)"
              R"("goods":[21,22,23,24,25,26,27,28],"tradeShips":[1,2,3,4,5,6,7],)"
              R"("privateerShips":18,"soldiersAtWar":16,"ridersAtWar":17,)"
              R"("reports":[{"template":"BILANZ1","texts":[[801,"x"]]}]})"
              "\n");
}

// The header names the player as the saved game gives the name back.
TEST(HistoryFile, TheNameIsTheOneTheSavedGameHolds) {
    Chronicle c;
    c.game.playerName = "Łukasz\tder Große und seine fünfundzwanzig Söhne";
    GameState loaded;
    ASSERT_EQ(readSavedGame(loaded, encodeSavedGame(c.game)), LoadResult::Loaded);
    ASSERT_NE(loaded.playerName, c.game.playerName);
    History back;
    EXPECT_EQ(readHistory(back, c.bytes(), loaded), HistoryRead::Loaded);
    EXPECT_EQ(back, c.history);
}

TEST(HistoryFile, AChronicleOfAnotherGameOrYearIsNotTaken) {
    const Chronicle c;
    const std::string bytes = c.bytes();
    struct Case {
        const char* what;
        void (*change)(GameState&);
    };
    const Case cases[] = {
        {"another player", [](GameState& g) { g.playerName = "Marcus"; }},
        {"two years later", [](GameState& g) { g.year = 197; }},
        {"the other era", [](GameState& g) { g.afterChrist = true; }},
    };
    for (const auto& k : cases) {
        GameState other = c.game;
        k.change(other);
        History back = c.history;
        EXPECT_EQ(readHistory(back, bytes, other), HistoryRead::OtherGame) << k.what;
        EXPECT_TRUE(back.empty()) << k.what;
    }
    // The header fits, but the records end a year early.
    History short_ = c.history;
    GameState at200 = c.game;
    at200.year = 200;
    History back;
    EXPECT_EQ(readHistory(back, encodeHistory(short_, at200), c.game), HistoryRead::OtherGame);
    // A game without any year end yet has a chronicle of no records.
    GameState fresh = c.game;
    EXPECT_EQ(readHistory(back, encodeHistory(History{}, fresh), fresh), HistoryRead::Loaded);
    EXPECT_TRUE(back.empty());
}

TEST(HistoryFile, ADamagedChronicleIsReadAsNone) {
    const Chronicle c;
    const std::string good = c.bytes();
    const auto lines = linesOf(good);
    const auto replaced = [&](std::size_t line, const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += (i == line ? text : lines[i]) + "\n";
        return out;
    };
    const auto fieldChanged = [&](const char* key, const nlohmann::json& value) {
        auto j = nlohmann::ordered_json::parse(lines[2]);
        j[key] = value;
        return replaced(2, j.dump(-1, ' ', false));
    };
    auto withoutField = nlohmann::ordered_json::parse(lines[2]);
    withoutField.erase("riders");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "Gaius\r\n4000\r\n"},
        {"cut inside a line", good.substr(0, good.size() - 10)},
        {"cut before the last line end", good.substr(0, good.size() - 1)},
        {"a record missing", good.substr(0, good.find(lines[3]))},
        {"a blank line", replaced(1, "")},
        {"a field missing", replaced(2, withoutField.dump(-1, ' ', false))},
        {"a count beyond 32 bits", fieldChanged("money", 2147483648LL)},
        {"a year beyond 16 bits", fieldChanged("year", 40000)},
        {"a count as text", fieldChanged("land", "100")},
        {"a real as text", fieldChanged("popularity", "0.5")},
        {"seven goods", fieldChanged("goods", {1, 2, 3, 4, 5, 6, 7})},
        {"a report text that is no text",
         fieldChanged("reports",
                      nlohmann::json::parse(R"([{"template":"BILANZ1","texts":[[801,5]]}])"))},
        {"another version",
         replaced(
             0, R"({"version":2,"playerName":"Jörg","year":199,"afterChrist":false,"records":3})")},
        {"a count of records that is wrong",
         replaced(
             0, R"({"version":1,"playerName":"Jörg","year":199,"afterChrist":false,"records":4})")},
        {"no valid UTF-8", replaced(3, lines[3].substr(0, 20) + "\xC3\x28" + lines[3].substr(20))},
        {"brackets without end", replaced(2, std::string(100000, '['))},
    };
    for (const auto& k : cases) {
        History back = c.history;
        EXPECT_EQ(readHistory(back, k.bytes, c.game), HistoryRead::Damaged) << k.what;
        EXPECT_TRUE(back.empty()) << k.what;
    }
}

TEST(HistoryFile, SitsBesideItsSavedGame) {
    const struct {
        const char* saved;
        const char* chronicle;
    } cases[] = {
        {"rom.sav", "rom.chronik"},         {"rom", "rom.chronik"},
        {"a.b/rom.txt", "a.b/rom.chronik"}, {"Gaius 201 v.Chr.sav", "Gaius 201 v.Chr.chronik"},
        {"x.chronik", "x.chronik.chronik"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(historyPathFor(k.saved), std::filesystem::path(k.chronicle)) << k.saved;
}

TEST(HistoryFile, SavedBesideTheGameWhichStaysAsItWas) {
    const Chronicle c;
    TempFolder tmp;
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    ASSERT_EQ(saveGame(c.game, tmp / "plain.sav"), SaveResult::Saved);
    EXPECT_EQ(readBytes(tmp / "rom.sav"), readBytes(tmp / "plain.sav"));
    EXPECT_EQ(readBytes(tmp / "rom.chronik"), c.bytes());

    GameState loaded;
    ASSERT_EQ(loadGame(loaded, tmp / "rom.sav"), LoadResult::Loaded);
    History back;
    EXPECT_EQ(loadHistory(back, tmp / "rom.sav", loaded), HistoryRead::Loaded);
    EXPECT_EQ(back, c.history);
    EXPECT_EQ(loadHistory(back, tmp / "plain.sav", loaded), HistoryRead::Absent);
    EXPECT_TRUE(back.empty());
}

// A chronicle that is no file, or larger than any chronicle is written, is
// refused without being read.
TEST(HistoryFile, OnlyASmallRegularFileIsRead) {
    const Chronicle c;
    TempFolder tmp;
    std::filesystem::create_directory(tmp / "dir.chronik");
    ASSERT_EQ(::mkfifo((tmp / "fifo.chronik").c_str(), 0600), 0);
    writeBytes(tmp / "big.chronik", c.bytes());
    std::filesystem::resize_file(tmp / "big.chronik", kMaxHistoryBytes + 1);
    for (const char* name : {"dir.sav", "fifo.sav", "big.sav"}) {
        History back = c.history;
        EXPECT_EQ(loadHistory(back, tmp / name, c.game), HistoryRead::Damaged) << name;
        EXPECT_TRUE(back.empty()) << name;
    }
}

// When the game cannot be written after its chronicle was, the chronicle that
// was there before comes back: a failed save changes neither file.
TEST(HistoryFile, AFailedSaveLeavesBothFilesAsTheyWere) {
    const Chronicle c;
    TempFolder tmp;
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    const std::string before = readBytes(tmp / "rom.chronik");
    std::filesystem::remove(tmp / "rom.sav");
    std::filesystem::create_directory(tmp / "rom.sav"); // no file can replace it
    History more = c.history;
    more.append(c.history.records().back());
    EXPECT_EQ(saveGameAndHistory(c.game, more, tmp / "rom.sav"), SaveResult::Failed);
    EXPECT_EQ(readBytes(tmp / "rom.chronik"), before);
    EXPECT_EQ(saveGameAndHistory(c.game, more, tmp / "neu.sav/"), SaveResult::Failed);
    std::filesystem::create_directory(tmp / "neu.sav");
    EXPECT_EQ(saveGameAndHistory(c.game, more, tmp / "neu.sav"), SaveResult::Failed);
    EXPECT_FALSE(std::filesystem::exists(tmp / "neu.chronik"));
}

// A chronicle that would be larger than is read loses its oldest years.
TEST(HistoryFile, AChronicleTooLargeKeepsItsNewestYears) {
    GameState game;
    game.resetForNewGame("Gaius");
    History history;
    const std::string page(1024 * 1024, 'x');
    int16_t year = 202;
    for (int i = 0; i < 40; ++i)
        history.append(recordOfYearEnd(year--, false, game, {{"BILANZ5", {{1302, page}}}}));
    game.year = year;
    const std::string bytes = encodeHistory(history, game);
    EXPECT_LE(bytes.size(), kMaxHistoryBytes);
    History back;
    ASSERT_EQ(readHistory(back, bytes, game), HistoryRead::Loaded);
    ASSERT_GT(back.size(), 20u);
    ASSERT_LT(back.size(), 40u);
    EXPECT_EQ(back.records().back(), history.records().back());
    EXPECT_EQ(back.records().front(), history.records()[40 - back.size()]);
}

// A save writes the chronicle first: one that ended before its game was
// written leaves the chronicle a year ahead, and an autosave's chronicle may
// serve later years too. The records up to the game's year are its own; one a
// year behind keeps what it has.
TEST(HistoryFile, AChronicleAheadOrAYearBehindKeepsTheGamesYears) {
    const Chronicle c; // year ends of 202, 201 and 200; the game in 199
    const std::string bytes = c.bytes();
    const auto first = [&](std::size_t n) {
        History h;
        for (std::size_t i = 0; i < n; ++i)
            h.append(c.history.records()[i]);
        return h;
    };
    // Counted in the header: two; added after them by a save that ended: the
    // third, then a record cut short.
    const auto lines = linesOf(bytes);
    std::string unfinished = encodeHistory(first(2), [&] {
        GameState g = c.game;
        g.year = 200;
        return g;
    }());
    unfinished += lines[3] + "\n" + lines[3].substr(0, 40);
    const struct {
        const char* what;
        const std::string& bytes;
        int16_t gameYear;
        std::optional<std::size_t> kept; // none: not the game's
    } cases[] = {
        {"its own year", bytes, 199, 3},
        {"a year ahead", bytes, 200, 2},
        {"two years ahead", bytes, 201, 1},
        {"ahead of the first year end", bytes, 202, 0},
        {"a year behind", bytes, 198, 3},
        {"two years behind", bytes, 197, std::nullopt},
        {"a year before any of it", bytes, 203, std::nullopt},
        {"added, not yet counted", unfinished, 199, 3},
        {"added, the game a year older", unfinished, 200, 2},
    };
    for (const auto& k : cases) {
        GameState game = c.game;
        game.year = k.gameYear;
        History back;
        const HistoryRead read = readHistory(back, k.bytes, game);
        if (!k.kept) {
            EXPECT_EQ(read, HistoryRead::OtherGame) << k.what;
            continue;
        }
        EXPECT_EQ(read, HistoryRead::Loaded) << k.what;
        EXPECT_EQ(back, first(*k.kept)) << k.what;
    }
}

// What is not the game's is set aside with its bytes, never overwritten by the
// next one set aside or the next save.
TEST(HistoryFile, AChronicleNotTheGamesIsSetAside) {
    const Chronicle c;
    TempFolder tmp;
    GameState marcus = c.game;
    marcus.playerName = "Marcus";
    const std::string others = encodeHistory(c.history, marcus);
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    writeBytes(tmp / "rom.chronik", others);
    History back;
    EXPECT_EQ(loadHistory(back, tmp / "rom.sav", c.game), HistoryRead::Damaged);
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(readBytes(tmp / "rom.chronik.alt"), others);
    EXPECT_FALSE(std::filesystem::exists(tmp / "rom.chronik"));

    writeBytes(tmp / "rom.chronik", "{\"version\":1,");
    EXPECT_EQ(loadHistory(back, tmp / "rom.sav", c.game), HistoryRead::Damaged);
    EXPECT_EQ(readBytes(tmp / "rom.chronik.alt2"), "{\"version\":1,");
    EXPECT_EQ(readBytes(tmp / "rom.chronik.alt"), others);
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    EXPECT_EQ(readBytes(tmp / "rom.chronik.alt"), others);
    EXPECT_EQ(loadHistory(back, tmp / "rom.sav", c.game), HistoryRead::Loaded);
}

// The next year's save adds its year to the chronicle written last, which
// then holds what writing it whole would; an autosave under a new name in the
// same folder is linked to it, the older save's chronicle now a year ahead.
TEST(HistoryFile, TheNextYearIsAddedToTheChronicleWrittenLast) {
    Chronicle c;
    TempFolder tmp;
    const auto inode = [](const std::filesystem::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        return st.st_ino;
    };
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    const auto first = inode(tmp / "rom.chronik");
    const GameState at199 = c.game;
    const History history199 = c.history;
    c.history.append(recordOfYearEnd(199, false, c.game, {{"BILANZ1", {{801, "neu"}}}}));
    c.game.year = 198;
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "rom.sav"), SaveResult::Saved);
    EXPECT_EQ(inode(tmp / "rom.chronik"), first);
    EXPECT_EQ(readBytes(tmp / "rom.chronik"), c.bytes());

    ASSERT_EQ(saveGameAndHistory(at199, history199, tmp / "alt.sav"), SaveResult::Saved);
    c.history.append(recordOfYearEnd(198, false, c.game, {}));
    c.game.year = 197;
    ASSERT_EQ(saveGameAndHistory(c.game, c.history, tmp / "neu.sav"), SaveResult::Saved);
    EXPECT_EQ(inode(tmp / "neu.chronik"), first);
    EXPECT_EQ(readBytes(tmp / "neu.chronik"), c.bytes());
    History back;
    GameState loaded;
    ASSERT_EQ(loadGame(loaded, tmp / "rom.sav"), LoadResult::Loaded);
    ASSERT_EQ(loadHistory(back, tmp / "rom.sav", loaded), HistoryRead::Loaded);
    EXPECT_EQ(back.size(), 4u);
    // The save of another history beside it is written whole and stays so.
    EXPECT_NE(inode(tmp / "alt.chronik"), first);
    ASSERT_EQ(loadHistory(back, tmp / "alt.sav", at199), HistoryRead::Loaded);
    EXPECT_EQ(back, history199);
}

} // namespace
} // namespace marvola::persist
