#pragma once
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

} // namespace marvola::persist
