// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/LanguageSetting.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace marvola {

namespace {

// Settles the interface language from environment variables and a one-line file holding the
// player's choice. At start an override goes before the kept choice, and that before the locale,
// with German as the last resort. Variables are read through a function passed in, and an empty
// one counts as unset. Saving goes through a temporary file that is renamed into place.
std::string_view value(const EnvironmentReader& env, const char* name) {
    const char* v = env(name);
    return v == nullptr ? std::string_view{} : std::string_view(v);
}

// "en_GB.UTF-8@euro" is English; "C", "POSIX" and "C.UTF-8" name no language.
std::optional<ui::Language> languageOfLocale(std::string_view locale) {
    const auto end = locale.find_first_of("_.@");
    const std::string_view code = locale.substr(0, end);
    if (code == "de")
        return ui::Language::German;
    if (code == "en")
        return ui::Language::English;
    return std::nullopt;
}

} // namespace

ui::Language languageFromLocale(const EnvironmentReader& env) {
    std::string_view locale;
    // The first variable that is not empty decides, even if its language turns out to be unknown.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value(env, name); !locale.empty())
            break;
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    // This comes before LANGUAGE is looked at, so with LANG=C a LANGUAGE of "en" still gives
    // German.
    if (locale.empty() || base == "C" || base == "POSIX")
        return ui::Language::German;
    std::string_view list = value(env, "LANGUAGE");
    // Takes the list entry by entry: "fr:en:de" passes over "fr" and returns English. If no entry
    // is known, the locale itself is tried.
    while (!list.empty()) {
        const auto colon = list.find(':');
        if (const auto l = languageOfLocale(list.substr(0, colon)))
            return *l;
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    return languageOfLocale(locale).value_or(ui::Language::German);
}

std::optional<ui::Language> languageFromOverride(const EnvironmentReader& env) {
    ui::Language l;
    const std::string_view code = value(env, "MARVOLA_LANG");
    // Naming the two codes here keeps out any other that languageFromCode may accept.
    if ((code == "de" || code == "en") && ui::languageFromCode(code, l))
        return l;
    return std::nullopt;
}

std::filesystem::path keptLanguageFile(const EnvironmentReader& env) {
    const std::string_view config = value(env, "XDG_CONFIG_HOME");
    // A relative path is passed over in favour of HOME, so the file does not depend on the current
    // directory.
    if (!config.empty() && config.front() == '/')
        return std::filesystem::path(config) / "marvola" / "language";
    const std::string_view home = value(env, "HOME");
    if (!home.empty())
        return std::filesystem::path(home) / ".config" / "marvola" / "language";
    return {};
}

std::optional<ui::Language> readKeptLanguage(const std::filesystem::path& file) {
    if (file.empty())
        return std::nullopt;
    std::ifstream in(file);
    std::string code;
    if (!in || !std::getline(in, code))
        return std::nullopt;
    ui::Language l;
    if ((code == "de" || code == "en") && ui::languageFromCode(code, l))
        return l;
    return std::nullopt;
}

bool keepLanguage(const std::filesystem::path& file, ui::Language language) {
    if (file.empty() || language == ui::Language::Pseudo)
        return false;
    std::error_code ec;
    // The result is not checked: if the folder is missing, writing the temporary file fails below
    // and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    // A half-written file would be read as no choice, which is harmless;
    // the rename keeps an old choice whole until the new one is.
    const std::filesystem::path temporary =
        file.parent_path() / (".language-" + std::to_string(::getpid()));
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << ui::languageCode(language) << '\n';
        // Also catches a failed open or write, since the stream keeps its error state. The block
        // then closes the file before it is renamed.
        if (!out.flush()) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (!ec)
        return true;
    std::filesystem::remove(temporary, ec);
    return false;
}

ui::Language startLanguage(const EnvironmentReader& env) {
    if (const auto l = languageFromOverride(env))
        return *l;
    if (const auto l = readKeptLanguage(keptLanguageFile(env)))
        return *l;
    return languageFromLocale(env);
}

ui::Language scriptLanguage(const EnvironmentReader& env) {
    // An empty optional never equals English, so a missing or unknown override ends up as German.
    return languageFromOverride(env) == ui::Language::English ? ui::Language::English
                                                              : ui::Language::German;
}

const char* systemEnvironment(const char* name) {
    return std::getenv(name);
}

} // namespace marvola
