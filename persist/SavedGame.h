// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "sim/GameState.h"

// The saved game: a text file of 33 lines in the Windows ANSI code page, ended by
// CR LF. Lines 1 to 32 hold one decimal number each (rankIndex, money, land,
// slaves, ships, soldiers, riders, year, afterChrist, the three donations, the
// eight goods, soldiersAtWar, ridersAtWar, privateerShips, tradeShips[0..5],
// tradeShips[5] once more, tradeShips[6], pricesStale); line 33 the player's name.
namespace marvola::persist {

// No saved game comes near this size (33 lines of a number or a name each);
// anything larger is refused before a byte of it is read.
inline constexpr std::size_t kMaxSavedGameBytes = 64 * 1024;

enum class SaveResult {
    Saved,
    Failed, // the previous file, if any, is unchanged; show kSaveFailedMessage; errno tells why
};

enum class LoadResult {
    Loaded,
    CannotOpen,    // show kCannotOpenMessage; the GameState is unchanged; errno tells why
    NotASavedGame, // show kNotASavedGameMessage; the GameState is unchanged
};

// The file's bytes for this state. Characters of the name the code page lacks
// become "?", and control characters are left out so that the name stays one line.
std::string encodeSavedGame(const GameState& state);

// Writes the file so that it is either complete or not there at all: the bytes go
// to a new file in the same folder, reach the disk, and only then replace the
// target. Leaves gameDirty alone; the caller clears it once the result is Saved.
// Nothing is thrown, and a file-size limit is a failure like a full disk (see
// writeFileAtomically for what else the save keeps).
SaveResult saveGame(const GameState& state, const std::filesystem::path& path) noexcept;

// Reads a saved game into state, but only if all of lines 1 to 32 hold a whole
// number that fits 32 bits; anything else leaves state exactly as it was.
// Only a regular file of at most kMaxSavedGameBytes is read: a device, a FIFO,
// a folder or a file that fails to read cannot be opened, a larger file is no
// saved game. Nothing is thrown, not even when memory runs out.
// Blanks and line ends before a number are skipped, only the first 32 characters
// of a word count, and the rest of its line is ignored; files with LF or CR line
// ends read the same as CR LF. rankIndex and year take the low 16 bits,
// afterChrist and pricesStale are set when the low 8 bits are not all 0. The name
// is the first 25 characters of line 33, without control characters; a missing
// line 33 gives an empty name.
//
// After a successful read rankTitle is derived from rankIndex (titleForRank) and
// enemyName from the year (updateEnemy). The fields the file does not hold
// (marriageDelay, popularity, nobleStanding, prices, gameDirty) keep their
// values; the caller refreshes the main window afterwards, loaded or not.
LoadResult loadGame(GameState& state, const std::filesystem::path& path) noexcept;

// The reading rules above, on the bytes of a file; derives nothing.
LoadResult readSavedGame(GameState& state, std::string_view bytes) noexcept;
// The same on a stream, of which no more than kMaxSavedGameBytes and one byte
// are taken; a stream that fails or throws cannot be opened.
LoadResult readSavedGame(GameState& state, std::istream& in) noexcept;

} // namespace marvola::persist
