// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace marvola::persist {

// The name the save dialog proposes: the player's name followed by ".sav". Every
// character that cannot stand in a file name on this system or on Windows
// (path separators, NUL and other controls, : * ? " < > |) is left out, as are
// dots and blanks at either end, so the proposal is always a plain visible file in the
// dialog's folder. An empty result becomes "Spielstand.sav".
std::string proposedSaveName(std::string_view playerName);

// The path with ".sav" added when its file name has no extension ("rom" ->
// "rom.sav", "rom.txt" unchanged). A path that names no file ("dir/", "..") is
// returned as it is.
std::string withSavExtension(std::string_view path);

// True when the text holds a control character: one of the C0 controls (NUL,
// ESC, CR, LF, ...) or DEL. A NUL would end the name the system sees and save
// the game under another file; the others break a listing or a terminal.
bool holdsControlCharacter(std::string_view text);

// Why a game cannot be saved under path, before anything is written; None when
// it may be. Names too long count the longer of the two files a save writes,
// the chronicle beside the game: NAME_MAX of the folder for either file name,
// PATH_MAX for either whole path.
enum class SaveNameFault { None, ControlCharacter, TooLong };
SaveNameFault saveNameFault(const std::filesystem::path& path);

// The name for a message: every control character shown as "?", as a file
// listing shows it, so that the message stays one line and the terminal's own.
std::string visibleName(std::string_view name);

} // namespace marvola::persist
