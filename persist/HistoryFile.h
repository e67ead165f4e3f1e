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
// it when it names the same player and year and its last record closed the
// year before. Anything else leaves the history empty. Nothing is thrown.
HistoryRead readHistory(History& history, std::string_view bytes, const GameState& game) noexcept;
// The same on historyPathFor(savedGame), opened as safely as the saved game.
HistoryRead loadHistory(History& history, const std::filesystem::path& savedGame,
                        const GameState& game) noexcept;

// Writes the chronicle and then the saved game, each atomically. When the
// saved game fails after the chronicle was written, the chronicle that was
// there before is put back, so that a failed save leaves both files as they
// were.
SaveResult saveGameAndHistory(const GameState& state, const History& history,
                              const std::filesystem::path& savedGame) noexcept;

} // namespace marvola::persist
