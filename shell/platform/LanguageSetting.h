// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Translate.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace marvola {

// Reads an environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

// The language gettext's variables ask for, read the way gettext reads them
// but without asking the C library, which ignores a locale the system does
// not have: LC_ALL, LC_MESSAGES, LANG name the locale (C or POSIX: German);
// LANGUAGE, a list, goes before it; the first language there is a complete
// catalog for wins, German when none.
ui::Language languageFromLocale(const EnvironmentReader& env);

// MARVOLA_LANG ("de", "en") when it names a language, else nothing.
std::optional<ui::Language> languageFromOverride(const EnvironmentReader& env);

// Where the player's choice is kept: $XDG_CONFIG_HOME/marvola/language, or
// ~/.config/marvola/language; empty when neither can be named.
std::filesystem::path keptLanguageFile(const EnvironmentReader& env);
std::optional<ui::Language> readKeptLanguage(const std::filesystem::path& file);
// False when it could not be kept; the game goes on in it all the same.
bool keepLanguage(const std::filesystem::path& file, ui::Language language);

// The terminal's and the desktop's language at start: MARVOLA_LANG, else the
// player's kept choice, else the locale's.
ui::Language startLanguage(const EnvironmentReader& env);
// The script driver's: German whatever the locale says, English only with
// MARVOLA_LANG=en; it never reads the kept choice.
ui::Language scriptLanguage(const EnvironmentReader& env);

// getenv, for the front ends.
const char* systemEnvironment(const char* name);

} // namespace marvola
