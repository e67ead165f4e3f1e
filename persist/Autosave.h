// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "persist/HangupSave.h"
#include "persist/SavedGame.h"
#include "sim/GameState.h"
#include "sim/History.h"

#include <filesystem>
#include <string>

// What the game saves by itself, beside the player's own saves: a copy at the
// end of every year, and the game that was open when the program had to end.
// Each is a saved game with its chronicle beside it (persist/HistoryFile.h),
// and the two count as one.
namespace marvola::persist {

// $XDG_STATE_HOME/marvola, or ~/.local/state/marvola where that is unset or
// not an absolute path. Empty when neither can be told.
std::filesystem::path stateFolder();
std::filesystem::path autosaveFolder();

// Autosaving is on unless MARVOLA_AUTOSAVE is "0".
bool autosaveEnabled();

inline constexpr std::size_t kAutosavesKept = 10;

// The player and the year the game stands in, e.g. "Gaius 199 v.Chr.sav"; the
// name as the save dialog would propose it.
std::string autosaveName(const GameState& state);

// Writes the game and its chronicle into the autosave folder, made if need be,
// and keeps the newest kAutosavesKept saves there: a save that goes takes its
// chronicle along, and a chronicle left without its save goes once it is
// older than every save kept. A hang-up save kept there (persist/HangupSave.h)
// is no autosave yet: it is neither counted nor removed. Leaves gameDirty alone.
SaveResult autosave(const GameState& state, const History& history) noexcept;

// Moves a file, and its chronicle where it has one, into the autosave folder
// under the name of the game it holds (its own name where it holds none, with
// "unlesbar-" before a hang-up's name so that it is not offered again), then
// keeps the newest saves as above. A file of that name holding another game
// stays; the moved one then takes "NAME (2).sav" or the next number free.
bool moveToAutosaves(const std::filesystem::path& file) noexcept;

} // namespace marvola::persist
