// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/Marked.h"

#include <string>
#include <string_view>

// Why a saved game could not be read or written, in the player's words. The
// loaders and savers leave errno telling why they failed; these turn it into
// the second line of the message, under the sentence the player knows.
namespace marvola::persist {

enum class FileAccess { Read, Write };

// The reason for an errno value, in German; an ENOENT while writing is a
// missing folder, while reading a missing file.
std::string fileErrorReason(int error, FileAccess access);

// The sentence shown today, then the file's name and the reason:
// "Die Datei kann nicht geöffnet werden.\r\n„rom.sav“: Zugriff verweigert".
std::string fileErrorText(std::string_view sentence, std::string_view path,
                          std::string_view reason);

// The reason for a file that opened but holds no saved game.
inline constexpr std::string_view kNotASavedGameReason =
    N_("Sie enthält nicht die Zahlen eines Spielstands");

// The reason for a name that holds a control character (a NUL, a line end,
// ESC, ...), which no saved game's name may hold and no name to load a NUL.
inline constexpr std::string_view kControlCharacterReason =
    N_("Der Name enthält ein Steuerzeichen");

} // namespace marvola::persist
