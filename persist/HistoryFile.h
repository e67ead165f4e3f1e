// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "persist/SavedGame.h"
#include "sim/GameState.h"
#include "sim/History.h"

// The chronicle beside a saved game: NAME.chronik next to NAME.sav, so that the
// saved game keeps its 33 lines. UTF-8 JSON, one object a line: first
//     {"version":1,"playerName":...,"year":...,"afterChrist":...,"records":N}
// naming the game it belongs to (the name as the saved game holds it, the year
// the game stands in, the number of records that follow), then one record a
// line, oldest first.
namespace marvola::persist {

inline constexpr int kHistoryVersion = 1;
// Some thousands of years of play; a chronicle that would be larger loses its
// oldest years when it is written, and a larger file is not read.
inline constexpr std::size_t kMaxHistoryBytes = 32 * 1024 * 1024;

// NAME.chronik for NAME.sav (or any other extension); a file named NAME.chronik
// itself keeps its chronicle in NAME.chronik.chronik.
std::filesystem::path historyPathFor(const std::filesystem::path& savedGame);

// The bytes of the chronicle of this game. Texts are written as they are
// (no \u escapes); numbers read back equal.
std::string encodeHistory(const History& history, const GameState& game);

enum class HistoryRead {
    Loaded,    // the history holds the file's records
    Absent,    // no file: the history is empty
    OtherGame, // the file belongs to another game (or another year): empty
    Damaged,   // unreadable, too large or not a chronicle: empty; tell the player
};

// Reads a chronicle for the game just loaded (or about to be): it belongs to
// it when it names the same player and its records come up to the game's
// year. A chronicle ahead of the game (written by a save that ended before its
// game was, or serving the autosaves of later years too) gives the records of
// the years before the game's; one a year behind (the game was written, its
// last year end not) gives what it has. Anything else leaves the history
// empty. Nothing is thrown.
HistoryRead readHistory(History& history, std::string_view bytes, const GameState& game) noexcept;
// The same on historyPathFor(savedGame), opened as safely as the saved game. A
// chronicle that is there but not the game's (another game's, damaged, no
// file) is set aside under a free name beside it (NAME.chronik.alt,
// NAME.chronik.alt2, ...), so that the next save neither overwrites nor
// deletes it, and the answer is Damaged: the player is told.
HistoryRead loadHistory(History& history, const std::filesystem::path& savedGame,
                        const GameState& game) noexcept;
// Where loadHistory sets a chronicle aside: the first of NAME.chronik.alt,
// NAME.chronik.alt2, ... that does not exist.
std::filesystem::path asidePathFor(const std::filesystem::path& chronicle);

// Writes the chronicle and then the saved game. The chronicle this process
// last wrote for the same game is carried on: the new year ends are added at
// its end and its header counts them, and an autosave under a new name links
// the new name to it; any other chronicle is written whole, atomically. When
// the saved game fails after the chronicle was written, the chronicle is put
// back as it was, so that a failed save leaves both files as they were. A save
// that ends between the two leaves a chronicle a year ahead, which
// readHistory takes.
SaveResult saveGameAndHistory(const GameState& state, const History& history,
                              const std::filesystem::path& savedGame) noexcept;

// For the fault tests: called between writing the chronicle and the saved
// game, as a process ended there would leave them. Null: nothing.
void setBetweenTheFilesHook(void (*hook)()) noexcept;

} // namespace marvola::persist
