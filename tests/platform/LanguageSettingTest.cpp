// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/LanguageSetting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace marvola {
namespace {

using ui::Language;

// Checks how the language is chosen from the environment and from a choice kept on disk. Tests
// fill vars and hand reader() to the functions under test, so the process's own environment is
// neither read nor changed. The reader refers back to this object instead of copying the map: it
// sees later changes to vars, and must not outlive the object. The locale cases need no files,
// while the KeptLanguage tests work in a temporary folder.
struct Environment {
    std::map<std::string, std::string> vars;
    EnvironmentReader reader() const {
        // A missing name gives nullptr, as getenv does, and an empty value stays distinct from it.
        // The pointer leads into the map's own string, so it is good only until that entry is
        // changed or erased.
        return [this](const char* name) -> const char* {
            const auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

// gettext's variables read as gettext reads them, whether or not the system
// has the locale; German wherever no complete catalog is asked for.
TEST(LanguageSetting, TheLocaleVariables) {
    struct Case {
        std::map<std::string, std::string> vars;
        Language expected;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG. A LANGUAGE list is tried from the left:
    // "fr:en:de" passes over fr and gives English, while "fr:it" runs out and gives German.
    const Case cases[] = {
        {{}, Language::German},
        {{{"LANG", "C"}}, Language::German},
        {{{"LANG", "POSIX"}}, Language::German},
        {{{"LANG", "C.UTF-8"}}, Language::German},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "en_GB"}}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, Language::English},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "de_AT"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:en:de"}}, Language::English},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, Language::German},
        {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:it"}}, Language::German},
        // LANGUAGE counts for nothing under the C locale, as in gettext.
        {{{"LANG", "C"}, {"LANGUAGE", "en"}}, Language::German},
        {{{"LANGUAGE", "en"}}, Language::German},
    };
    for (const Case& c : cases) {
        Environment env{c.vars};
        std::string name;
        for (const auto& [k, v] : c.vars)
            name += k + "=" + v + " ";
        EXPECT_EQ(languageFromLocale(env.reader()), c.expected) << name;
    }
}

class KeptLanguage : public ::testing::Test {
  protected:
    // remove_all does not mind a folder that was never created.
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Only the path is made here; the folder itself does not exist until a test or keepLanguage
    // creates it.
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("marvola-lang-" + std::to_string(::getpid()));
};

// MARVOLA_LANG, then the kept choice, then the locale; the script driver
// only ever hears MARVOLA_LANG=en.
TEST_F(KeptLanguage, WhatDecidesTheLanguage) {
    // The locale asks for English throughout, so a German answer from startLanguage further down
    // must come from the kept file.
    Environment env{{{"XDG_CONFIG_HOME", folder_.string()}, {"LANG", "en_US.UTF-8"}}};
    const auto file = keptLanguageFile(env.reader());
    EXPECT_EQ(file, folder_ / "marvola" / "language");
    EXPECT_EQ(startLanguage(env.reader()), Language::English);
    // The later expectations build on this file, so the test stops here if it cannot be written.
    ASSERT_TRUE(keepLanguage(file, Language::German));
    EXPECT_EQ(readKeptLanguage(file), Language::German);
    EXPECT_EQ(startLanguage(env.reader()), Language::German);
    env.vars["MARVOLA_LANG"] = "en";
    EXPECT_EQ(startLanguage(env.reader()), Language::English);
    EXPECT_EQ(scriptLanguage(env.reader()), Language::English);
    // A value that is not accepted counts as not set: startLanguage falls back to the kept German,
    // and scriptLanguage gives German although LANG still asks for English.
    env.vars["MARVOLA_LANG"] = "fr";
    EXPECT_EQ(startLanguage(env.reader()), Language::German); // the kept one
    EXPECT_EQ(scriptLanguage(env.reader()), Language::German);
    env.vars.erase("MARVOLA_LANG");
    EXPECT_EQ(scriptLanguage(env.reader()), Language::German);
}

TEST_F(KeptLanguage, ADamagedOrMissingChoiceIsNone) {
    EXPECT_EQ(readKeptLanguage(folder_ / "none"), std::nullopt);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "language") << "qps\n";
    EXPECT_EQ(readKeptLanguage(folder_ / "language"), std::nullopt);
    // Pseudo is a value of Language, yet it is refused as a kept choice.
    EXPECT_FALSE(keepLanguage(folder_ / "language", Language::Pseudo));
    // A folder where the file would go: nothing kept, nothing thrown.
    std::filesystem::create_directories(folder_ / "blocked" / "language");
    // The file inside keeps the folder from being empty, so a plain remove could not clear it out
    // of the way.
    std::ofstream(folder_ / "blocked" / "language" / "x") << "x";
    EXPECT_FALSE(keepLanguage(folder_ / "blocked" / "language", Language::English));
    // A relative XDG_CONFIG_HOME is passed over in favour of .config under HOME. Only the path is
    // computed, so that home need not exist.
    Environment home{{{"HOME", "/home/gaius"}, {"XDG_CONFIG_HOME", "relative"}}};
    EXPECT_EQ(keptLanguageFile(home.reader()),
              std::filesystem::path("/home/gaius/.config/marvola/language"));
}

} // namespace
} // namespace marvola
