// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string output;
    int status;
};

Outcome run(const std::string& command) {
    Outcome outcome{{}, -1};
    FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr)
        outcome.output += chunk.data();
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// --gui hands over to the desktop program, whose one line and exit status the
// player sees; in a build without it marvola says so itself.
TEST(FrontEndChoice, GuiWithoutADisplayEndsWithOneLine) {
    const Outcome outcome = run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MARVOLA_BINARY) + "' --gui");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(
        outcome.output ==
            "marvola: keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (versuchen Sie "
            "--tui)\n" ||
        outcome.output ==
            "marvola: das Spiel auf dem Desktop ist nicht installiert; versuchen Sie --tui\n")
        << outcome.output;
}

// With neither a display nor a terminal the player learns what is missing; the
// saved game named is not the trouble, and --tui would not help.
TEST(FrontEndChoice, NowhereToPlaySaysWhatIsMissing) {
    const Outcome outcome = run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MARVOLA_BINARY) + "' nosuchfile.sav");
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.output, "marvola: Das Spiel braucht eine grafische Anzeige oder ein "
                              "Terminal: DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt, und die "
                              "Standardausgabe ist kein Terminal.\n");
}

// --version as GNU's programs print it: the version, the copyright, the licence.
TEST(FrontEndChoice, VersionNamesTheCopyrightAndTheLicence) {
    const Outcome outcome = run("'" + std::string(MARVOLA_BINARY) + "' --version");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output.rfind("marvola ", 0), 0U) << outcome.output;
    EXPECT_NE(
        outcome.output.find("\nCopyright (C) 2026 The Marvola developers\nLicense GPLv3+: "
                            "GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"),
        std::string::npos)
        << outcome.output;
}

// An option after the saved game is taken, and "--" makes what follows a
// saved game's name, however it begins.
TEST(FrontEndChoice, OptionsInAnyOrderAndAnEndToThem) {
    const std::string marvola = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MARVOLA_BINARY) + "' ";
    const Outcome late = run(marvola + "rom.sav --tui");
    EXPECT_EQ(late.status, 2);
    EXPECT_EQ(late.output.rfind("marvola: Das Spiel im Terminal braucht ein Terminal", 0), 0U)
        << late.output;
    const Outcome named = run(marvola + "-- --tui");
    EXPECT_EQ(named.status, 2);
    EXPECT_EQ(named.output.rfind("marvola: Das Spiel braucht eine grafische Anzeige", 0), 0U)
        << named.output;
}

// At most one option and one saved game; the script driver takes none, since
// its commands load what it plays.
TEST(FrontEndChoice, ArgumentsTheProgramRefuses) {
    const std::string marvola = "'" + std::string(MARVOLA_BINARY) + "'";
    struct Case {
        const char* args;
        const char* firstLine;
    };
    const Case cases[] = {
        {"--script rom.sav", "marvola: --script nimmt keinen Spielstand"},
        {"rom.sav other.sav", "marvola: zu viele Argumente"},
        {"--tui --gui", "marvola: zu viele Argumente"},
        {"rom.sav --tui --gui", "marvola: zu viele Argumente"},
        {"-- a.sav b.sav", "marvola: zu viele Argumente"},
        {"--bogus", "marvola: unbekannte Option --bogus"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(marvola + " " + c.args);
        EXPECT_EQ(outcome.status, 2) << c.args;
        EXPECT_EQ(outcome.output.rfind(c.firstLine, 0), 0U) << c.args << ": " << outcome.output;
    }
}

// The command line speaks the game's language: German by default, whatever
// the locale lacks, English where it is asked for.
TEST(FrontEndChoice, TheCommandLineSpeaksTheGamesLanguage) {
    const std::string marvola = "'" + std::string(MARVOLA_BINARY) + "'";
    const Outcome german = run("env -u MARVOLA_LANG LANG=C " + marvola + " --help");
    EXPECT_EQ(german.status, 0);
    EXPECT_EQ(german.output.rfind("Aufruf: marvola ", 0), 0U) << german.output;
    const Outcome english = run("env MARVOLA_LANG=en " + marvola + " --help");
    EXPECT_EQ(english.status, 0);
    EXPECT_EQ(english.output.rfind("Usage: marvola ", 0), 0U) << english.output;
    const Outcome refused =
        run("env -u MARVOLA_LANG LANG=en_US.UTF-8 XDG_CONFIG_HOME=/nonexistent " + marvola +
            " --bogus");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.output.rfind("marvola: ", 0), 0U) << refused.output;
    EXPECT_EQ(refused.output.find("unbekannte"), std::string::npos) << refused.output;
}

} // namespace
