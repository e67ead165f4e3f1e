// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/GameState.h"
#include "sim/History.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

// The game that was open when the program had to end (a hang-up, a signal,
// the session ending). Every run keeps it in a file of its own, named for the
// time and the process (hangup-20261225-111228-4242.sav), so that two games
// ending at once both stay, each beside its own chronicle. The next start
// offers every one of them, newest first.
namespace marvola::persist {

enum class HangupKeptIn {
    Nothing,        // there was no unsaved game; nothing was written
    StateFolder,    // the usual place; the next start offers it
    AutosaveFolder, // the state folder would not take it; the next start offers it
    CurrentFolder,  // neither would; only the message tells where it is
    Lost,           // no folder would take it
};

struct HangupKept {
    HangupKeptIn where = HangupKeptIn::Nothing;
    std::filesystem::path file; // the saved game written, where one was
    bool lost() const { return where == HangupKeptIn::Lost; }
};

// Where a hang-up save is tried, in this order: the state folder, the
// autosave folder, the current folder. An empty folder is skipped.
using HangupFolders = std::array<std::filesystem::path, 3>;
HangupFolders hangupFolders();

// Writes the game and its chronicle, the saved game last, into the first of
// the folders that takes both, making the state and the autosave folder if
// need be. The name is a new one that no file holds yet, except that the file
// this game wrote before (previous, empty for none) is replaced where it is;
// written elsewhere, that older copy goes. Never replaces another game's.
HangupKept saveHangup(const GameState& state, const History& history,
                      const std::filesystem::path& previous = {}) noexcept;
HangupKept saveHangup(const GameState& state, const History& history,
                      const std::filesystem::path& previous, const HangupFolders& folders) noexcept;

// What the terminal writes on its standard error once the game is kept (or
// not), one line without its line end; empty when there was nothing to keep.
std::string hangupSentence(const HangupKept& kept);

// A name a hang-up gave: hangup.sav or hangup-DIGITS-….sav (or its chronicle).
bool isHangupSaveName(const std::filesystem::path& file);

// The hang-up saves the start offers: those in the state folder and those
// that went to the autosave folder, newest first.
std::vector<std::filesystem::path> hangupSavesToOffer();

} // namespace marvola::persist
