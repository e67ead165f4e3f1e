// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

#include "sim/Marked.h"

// What the shell tells the player when a saved game cannot be written or read.
namespace marvola::persist {

inline constexpr std::string_view kSaveFailedMessage =
    N_("Der Spielstand konnte nicht gespeichert werden.");
inline constexpr std::string_view kCannotOpenMessage = N_("Die Datei kann nicht geöffnet werden.");
inline constexpr std::string_view kNotASavedGameMessage =
    N_("Die Datei ist kein gültiger Spielstand.");

} // namespace marvola::persist
