// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavedGame.h"

#include <climits>
#include <gtest/gtest.h>
#include <sstream>

#include "SavedGameFixtures.h"
#include "sim/Career.h"
#include "sim/WarCalendar.h"

namespace marvola::persist {
namespace {

using testing::busyState;
using testing::fixture;
using testing::readBytes;
using testing::TempFolder;

// Every field the file holds, for whole-record comparisons.
void expectSameStoredFields(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.rankIndex, b.rankIndex);
    EXPECT_EQ(a.money, b.money);
    EXPECT_EQ(a.land, b.land);
    EXPECT_EQ(a.slaves, b.slaves);
    EXPECT_EQ(a.ships, b.ships);
    EXPECT_EQ(a.soldiers, b.soldiers);
    EXPECT_EQ(a.riders, b.riders);
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.afterChrist, b.afterChrist);
    EXPECT_EQ(a.clientDonations, b.clientDonations);
    EXPECT_EQ(a.buildingDonations, b.buildingDonations);
    EXPECT_EQ(a.nobleBribes, b.nobleBribes);
    EXPECT_EQ(a.goods, b.goods);
    EXPECT_EQ(a.soldiersAtWar, b.soldiersAtWar);
    EXPECT_EQ(a.ridersAtWar, b.ridersAtWar);
    EXPECT_EQ(a.privateerShips, b.privateerShips);
    EXPECT_EQ(a.tradeShips, b.tradeShips);
    EXPECT_EQ(a.pricesStale, b.pricesStale);
    EXPECT_EQ(a.playerName, b.playerName);
}

// rankTitle and enemyName are left out on purpose: they are not stored, but a successful load
// derives them anew from rank, year and era, so they may differ from the state before.
void expectSameUnstoredFields(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.marriageDelay, b.marriageDelay);
    EXPECT_EQ(a.gameDirty, b.gameDirty);
    EXPECT_EQ(a.popularity, b.popularity);
    EXPECT_EQ(a.nobleStanding, b.nobleStanding);
    EXPECT_EQ(a.prices, b.prices);
}

// The target for loads: its stored fields differ from busyState, so one that a load forgets shows
// up, and its unstored fields have values of their own, so one that a load overwrites shows up
// too.
GameState unrelatedState() {
    GameState s;
    // The reset comes first so that it cannot wipe the values set below.
    s.resetForNewGame("Anderer");
    s.marriageDelay = 4;
    s.gameDirty = true;
    s.popularity = 12.5;
    s.nobleStanding = 3.25;
    s.prices = std::array<double, kGoodsCount>{1, 2, 3, 4, 5, 6, 7, 8};
    s.rankTitle = "Titel";
    s.enemyName.reset();
    s.goods.fill(-9);
    return s;
}

// The fixture ties the format down to line ends and the bytes of the name. A new value in
// busyState needs new fixture files as well, since ReadsTheFixtureFiles compares with the same
// state.
TEST(SavedGame, WritesTheFileByteForByte) {
    EXPECT_EQ(encodeSavedGame(busyState()), readBytes(fixture("full.sav")));
}

TEST(SavedGame, WritesLine29Twice) {
    GameState s = busyState();
    s.tradeShips[5] = 55;
    s.tradeShips[6] = 66;
    std::istringstream lines(encodeSavedGame(s));
    std::string line;
    std::vector<std::string> all;
    while (std::getline(lines, line)) {
        all.push_back(line);
    }
    // 32 number lines and the name line. This must be an ASSERT, because the fixed indices below
    // would otherwise reach past the end of a shorter list.
    ASSERT_EQ(all.size(), 33u);
    EXPECT_EQ(all[28], "55\r");
    EXPECT_EQ(all[29], "55\r");
    EXPECT_EQ(all[30], "66\r");
}

TEST(SavedGame, RoundTripRestoresEveryStoredFieldAndNothingElse) {
    TempFolder dir;
    GameState saved = busyState();
    // Both flags are false in busyState; the round trip covers their true side and the ends of the
    // number ranges.
    saved.afterChrist = true;
    saved.pricesStale = true;
    saved.money = INT32_MIN;
    saved.land = INT32_MAX;
    saved.year = -32768;
    // These characters lie outside Latin-1 but must still survive the file's code page, unlike
    // those that turn into a question mark.
    saved.playerName = "Œdipus €™";
    ASSERT_EQ(saveGame(saved, dir / "rt.sav"), SaveResult::Saved);

    GameState loaded = unrelatedState();
    // Copied before the load, as the reference for the fields that the file does not hold.
    const GameState before = loaded;
    ASSERT_EQ(loadGame(loaded, dir / "rt.sav"), LoadResult::Loaded);
    expectSameStoredFields(loaded, saved);
    expectSameUnstoredFields(loaded, before);
    EXPECT_EQ(loaded.rankTitle, titleForRank(7));
    EXPECT_EQ(loaded.enemyName, std::nullopt); // every year n.Chr. is peace
}

// 16 is the last rank with a title, so 17 is the first one beyond it. The load still succeeds and
// keeps the number; only the title stays empty.
TEST(LoadGame, ARankOutsideTheLadderGivesAnEmptyTitle) {
    TempFolder dir;
    GameState saved = busyState();
    saved.rankIndex = 17;
    ASSERT_EQ(saveGame(saved, dir / "r.sav"), SaveResult::Saved);
    GameState loaded;
    ASSERT_EQ(loadGame(loaded, dir / "r.sav"), LoadResult::Loaded);
    EXPECT_EQ(loaded.rankTitle, "");
}

TEST(SavedGame, NameCharactersOutsideTheCodePageAndControlsDoNotBreakTheFile) {
    GameState s = busyState();
    s.playerName = "Ła\r\nb\tc";
    const std::string bytes = encodeSavedGame(s);
    // Seven bytes: the line feed of the line before, the four characters of the name and its own
    // CR LF. The Ł became one question mark, while the CR, LF and tab inside the name were
    // dropped; kept, they would have split the name line.
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "\n?abc\r\n");
}

TEST(LoadGame, ReadsTheFixtureFiles) {
    const GameState expected = busyState();
    // Both files must give the same record, whatever their line ends.
    for (const char* name : {"full.sav", "lf_only.sav"}) {
        GameState s = unrelatedState();
        const GameState before = s;
        ASSERT_EQ(loadGame(s, fixture(name)), LoadResult::Loaded) << name;
        expectSameStoredFields(s, expected);
        expectSameUnstoredFields(s, before);
        EXPECT_EQ(s.playerName, "Jörg");
    }
}

TEST(LoadGame, CutsTheNameAfter25Characters) {
    GameState s;
    ASSERT_EQ(loadGame(s, fixture("long_name.sav")), LoadResult::Loaded);
    // Y is the 25th letter, so the name ends there.
    EXPECT_EQ(s.playerName, "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

// The two files for the year 70 have the same year and rank and differ in the era, which alone
// decides whether there is an enemy: before Christ there is one, after Christ none.
TEST(LoadGame, ReadsYearEraAndRankAndDerivesTitleAndEnemy) {
    struct Case {
        const char* file;
        int16_t year;
        bool afterChrist;
        int16_t rank;
        const char* title;
        std::optional<std::string_view> enemy;
    };
    const Case cases[] = {
        {"year70_bc.sav", 70, false, 7, " Prokurator ", "Vithradtes von Pontus und die Seeräuber."},
        {"year70_ad.sav", 70, true, 7, " Prokurator ", std::nullopt},
        {"rank16.sav", 150, false, 16, " Imperator ", enemyForYear(150, false)},
    };
    for (const auto& c : cases) {
        GameState s;
        ASSERT_EQ(loadGame(s, fixture(c.file)), LoadResult::Loaded) << c.file;
        EXPECT_EQ(s.year, c.year) << c.file;
        EXPECT_EQ(s.afterChrist, c.afterChrist) << c.file;
        EXPECT_EQ(s.rankIndex, c.rank) << c.file;
        EXPECT_EQ(s.rankTitle, c.title) << c.file;
        // Compared separately, because value_or below would make a missing enemy look the same as
        // one with an empty name.
        EXPECT_EQ(s.enemyName.has_value(), c.enemy.has_value()) << c.file;
        EXPECT_EQ(s.enemyName.value_or(""), c.enemy.value_or("")) << c.file;
        EXPECT_EQ(s.playerName, "Gaius");
    }
}

TEST(LoadGame, DamagedFilesLeaveTheGameUntouched) {
    struct Case {
        const char* file;
        LoadResult result;
    };
    const Case cases[] = {
        {"letters_line3.sav", LoadResult::NotASavedGame},
        {"truncated.sav", LoadResult::NotASavedGame},
        {"empty.sav", LoadResult::NotASavedGame},
        {"out_of_range.sav", LoadResult::NotASavedGame},
        {"no_such_file.sav", LoadResult::CannotOpen},
        {"", LoadResult::CannotOpen}, // the data folder itself
    };
    for (const auto& c : cases) {
        // A filled state rather than a default one, so that a load that clears fields before it
        // finds the damage is noticed.
        GameState s = busyState();
        s.marriageDelay = 2;
        const GameState before = s;
        EXPECT_EQ(loadGame(s, fixture(c.file)), c.result) << c.file;
        expectSameStoredFields(s, before);
        expectSameUnstoredFields(s, before);
        // The derived texts must stay as well: a failed load may not work out a title or an enemy
        // from the part it could read.
        EXPECT_EQ(s.rankTitle, before.rankTitle);
        EXPECT_EQ(s.enemyName, before.enemyName);
    }
}

// Only the size of a file decides whether it is read at all: a saved game with
// blanks after it loads up to the limit, one byte more and it is none, from a
// file and from a stream alike.
TEST(LoadGame, FilesAndStreamsAreReadUpToTheSizeLimitOnly) {
    TempFolder dir;
    const std::string game = encodeSavedGame(busyState());
    for (const std::size_t size : {kMaxSavedGameBytes, kMaxSavedGameBytes + 1}) {
        std::string bytes = game;
        // The blanks come after the line end of the name, so they change the size of the file but
        // not the record in it.
        bytes.resize(size, ' ');
        const LoadResult expected =
            size <= kMaxSavedGameBytes ? LoadResult::Loaded : LoadResult::NotASavedGame;
        testing::writeBytes(dir / "big.sav", bytes);
        GameState fromFile = unrelatedState();
        EXPECT_EQ(loadGame(fromFile, dir / "big.sav"), expected) << size;
        std::istringstream in(bytes);
        // A fresh target for each route, so that a result from the file cannot hide a failure of
        // the stream.
        GameState fromStream = unrelatedState();
        EXPECT_EQ(readSavedGame(fromStream, in), expected) << size;
        if (expected == LoadResult::Loaded) {
            expectSameStoredFields(fromFile, busyState());
            expectSameStoredFields(fromStream, busyState());
        } else {
            expectSameStoredFields(fromFile, unrelatedState());
            expectSameStoredFields(fromStream, unrelatedState());
        }
    }
}

// A stream whose reads throw halfway through a saved game.
class ThrowingBuffer : public std::streambuf {
  public:
    // The buffer owns the text because setg keeps raw pointers into it. The get area covers just
    // the first half, so a reader gets valid numbers before the first underflow throws.
    explicit ThrowingBuffer(std::string bytes) : bytes_(std::move(bytes)) {
        setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size() / 2);
    }

  protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

  private:
    std::string bytes_;
};

// Half a game was readable, yet the answer is CannotOpen and not NotASavedGame: a read error says
// nothing about the content. None of the numbers read before the error may reach the state.
TEST(ReadSavedGame, AStreamThatThrowsCannotBeOpenedAndChangesNothing) {
    ThrowingBuffer buffer(encodeSavedGame(busyState()));
    std::istream in(&buffer);
    GameState s = unrelatedState();
    EXPECT_EQ(readSavedGame(s, in), LoadResult::CannotOpen);
    expectSameStoredFields(s, unrelatedState());
}

// The numbers of a file whose lines 1 to 32 are given, with a name line.
std::string fileOf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        // The line ends are those the game writes. A 33rd entry in the list becomes the name line;
        // without one the text stops after the numbers.
        out += l + "\r\n";
    }
    return out;
}

std::vector<std::string> zeros() {
    return std::vector<std::string>(32, "0");
}

TEST(ReadSavedGame, FollowsTheWordRules) {
    auto lines = zeros();
    lines[0] = "65552";                                // low 16 bits: 16
    // A word ends at the first blank after it, so neither the text nor the 99 counts as a further
    // number.
    lines[1] = "  \t-2147483648 rest of the line 99";  // blanks first, rest ignored
    lines[2] = "+17";                                  // explicit sign
    lines[3] = "000000000000000000000000000000001234"; // only 32 characters count
    lines[7] = "-1";                                   // 16-bit year -1
    lines[8] = "256";                                  // low byte 0: v.Chr.
    lines[28] = "7";
    lines[29] = "9"; // line 30 wins for tradeShips[5]
    lines[30] = "2147483647";
    lines[31] = "257"; // low byte 1: stale
    // The literal is split because a hex escape takes in every hex digit that follows: \x01a would
    // be the single character 0x1A.
    lines.push_back(" Sp\x01"
                    "artacus \xE4");
    std::istringstream in(fileOf(lines));
    GameState s;
    ASSERT_EQ(readSavedGame(s, in), LoadResult::Loaded);
    EXPECT_EQ(s.rankIndex, 16);
    EXPECT_EQ(s.money, INT32_MIN);
    EXPECT_EQ(s.land, 17);
    // The first 32 characters are all zeros and the 1234 lies behind the cut, so the result is 0
    // and not 1234.
    EXPECT_EQ(s.slaves, 0);
    EXPECT_EQ(s.year, -1);
    EXPECT_FALSE(s.afterChrist);
    EXPECT_EQ(s.tradeShips[5], 9);
    EXPECT_EQ(s.tradeShips[6], INT32_MAX);
    EXPECT_TRUE(s.pricesStale);
    // The leading blank is part of the name, the control character is dropped and the byte E4
    // becomes ä.
    EXPECT_EQ(s.playerName, " Spartacus ä");
}

TEST(ReadSavedGame, SkipsBlankLinesBeforeANumber) {
    std::string text = "\r\n\r\n   \r\n" + fileOf(zeros());
    text += "Name";
    std::istringstream in(text);
    GameState s;
    ASSERT_EQ(readSavedGame(s, in), LoadResult::Loaded);
    EXPECT_EQ(s.playerName, "Name"); // no line end after the name
}

// All 32 numbers are there, so this is still a saved game. The old name must give way to an empty
// one instead of staying.
TEST(ReadSavedGame, AMissingNameLineGivesAnEmptyName) {
    std::istringstream in(fileOf(zeros()));
    GameState s;
    s.playerName = "Alt";
    ASSERT_EQ(readSavedGame(s, in), LoadResult::Loaded);
    EXPECT_EQ(s.playerName, "");
}

// 2147483648 and -2147483649 lie one step outside the 32-bit range and must be refused, not
// wrapped or clamped. A word such as 12a must not pass as 12.
TEST(ReadSavedGame, RejectsWordsThatAreNotWholeNumbers) {
    for (const char* word :
         {"-", "+", "12a", "1.5", "0x10", "2147483648", "-2147483649", "99999999999999999999999"}) {
        auto lines = zeros();
        lines[5] = word;
        std::istringstream in(fileOf(lines) + "Name\r\n");
        GameState s = busyState();
        EXPECT_EQ(readSavedGame(s, in), LoadResult::NotASavedGame) << word;
        EXPECT_EQ(s.money, busyState().money);
    }
}

TEST(ReadSavedGame, CrOnlyLineEndsReadTheSame) {
    std::string text;
    for (int i = 1; i <= 32; ++i) {
        text += std::to_string(i) + "\r";
    }
    text += "Name\r";
    std::istringstream in(text);
    GameState s;
    ASSERT_EQ(readSavedGame(s, in), LoadResult::Loaded);
    EXPECT_EQ(s.rankIndex, 1);
    EXPECT_EQ(s.tradeShips[6], 31);
    EXPECT_EQ(s.playerName, "Name");
}

// A crafted file may hold a rank beyond the ladder and negative counts: the
// rank keeps an empty title, and every count loads as it stands, a year at
// the end of the 16 bits too.
TEST(LoadGame, ARankOffTheLadderHasNoTitleAndNegativeCountsLoadAsTheyAre) {
    TempFolder dir;
    // One step below and one above the ladder, then both ends of the 16 bits that the rank is read
    // from, so each value arrives unchanged.
    for (const int rank : {-1, 17, 32767, -32768}) {
        auto lines = zeros();
        lines[0] = std::to_string(rank);
        lines[1] = "-4000"; // money
        lines[2] = "-100";  // land
        lines[5] = "-2147483648";
        lines[7] = "32767"; // year
        lines[8] = "1";     // n.Chr.
        lines[12] = "-3";   // the first good
        lines.push_back("Gaius");
        testing::writeBytes(dir / "crafted.sav", fileOf(lines));
        GameState s;
        ASSERT_EQ(loadGame(s, dir / "crafted.sav"), LoadResult::Loaded) << rank;
        EXPECT_EQ(s.rankIndex, rank);
        EXPECT_EQ(s.rankTitle, "") << rank;
        EXPECT_EQ(s.money, -4000);
        EXPECT_EQ(s.land, -100);
        EXPECT_EQ(s.soldiers, INT32_MIN);
        EXPECT_EQ(s.goods[0], -3);
        EXPECT_EQ(s.year, 32767);
        EXPECT_TRUE(s.afterChrist);
    }
}

} // namespace
} // namespace marvola::persist
