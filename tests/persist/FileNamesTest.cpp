// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileNames.h"

#include <gtest/gtest.h>

namespace marvola::persist {
namespace {

// Checks the rules for save names with tables of input and expected result. A player's name
// becomes a proposed file name, a path without an extension gains .sav, and a path is refused for
// control characters or for a length its chronicle could not have. The last test covers the form
// in which a name with control characters is shown.
TEST(ProposedSaveName, IsThePlayersNameAsAPlainFileInTheDialogsFolder) {
    struct Case {
        std::string name;
        std::string proposal;
    };
    // Separators are dropped, not replaced, and dots and spaces go only at the ends:
    // "../../etc/passwd" shrinks to "....etcpasswd" and then "etcpasswd", while "Q.Fabius" keeps
    // its dot. A name with nothing left becomes "Spielstand".
    const Case cases[] = {
        {"Marcus", "Marcus.sav"},
        {"Jörg", "Jörg.sav"},
        {"Gaius Julius", "Gaius Julius.sav"},
        {"../../etc/passwd", "etcpasswd.sav"},
        {"/tmp/x", "tmpx.sav"},
        {"a\\b:c*d?e\"f<g>h|i", "abcdefghi.sav"},
        {std::string("Ti\0tus", 6), "Titus.sav"},
        {"Ti\ttus\r\n", "Titus.sav"},
        {"Ti\xC2\x85tus", "Titus.sav"}, // C1 control
        {"Ti\xFFtus", "Titus.sav"},     // malformed UTF-8
        {".", "Spielstand.sav"},
        {"..", "Spielstand.sav"},
        {" .hidden", "hidden.sav"},
        {"", "Spielstand.sav"},
        {"///", "Spielstand.sav"},
        {"Quintus. ", "Quintus.sav"},
        {"Q.Fabius", "Q.Fabius.sav"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(proposedSaveName(c.name), c.proposal) << c.name;
    }
}

TEST(ProposedSaveName, StaysWithinAFileNameLimit) {
    const std::string proposal = proposedSaveName(std::string(1000, 'x'));
    EXPECT_LE(proposal.size(), 255u);
    // Shortening must take from the name, never from the extension.
    EXPECT_EQ(proposal.substr(proposal.size() - 4), ".sav");
    const std::string umlauts = proposedSaveName(std::string(600, 'a') + "ö");
    EXPECT_LE(umlauts.size(), 255u);
}

TEST(WithSavExtension, AddsTheExtensionOnlyWhereTheNameHasNone) {
    struct Case {
        std::string path;
        std::string result;
    };
    // Only a dot inside the last component counts: neither the one in "p.d" nor the leading one of
    // ".rom" is an extension. Paths ending in a slash or ".." name no file and stay as they are.
    const Case cases[] = {
        {"rom", "rom.sav"},
        {"/home/p/rom", "/home/p/rom.sav"},
        {"/home/p/rom.sav", "/home/p/rom.sav"},
        {"/home/p/rom.txt", "/home/p/rom.txt"},
        {"/home/p.d/rom", "/home/p.d/rom.sav"},
        {"/home/p/.rom", "/home/p/.rom.sav"},
        {"/home/p/", "/home/p/"},
        {"/home/p/..", "/home/p/.."},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withSavExtension(c.path), c.result) << c.path;
    }
}

// The whole path counts, folders included, and the chronicle a save writes
// beside the game: NAME.chronik, or NAME.chronik.chronik for a file named so.
TEST(SaveNameFault, RefusesControlsAnywhereAndNamesTooLongWithTheirChronicle) {
    // Grows in steps of 3 bytes to 4092, so the path gets too long while each folder name stays
    // short.
    const std::string deep = [] {
        std::string folders;
        while (folders.size() < 4090)
            folders += "ab/";
        return folders;
    }();
    struct Case {
        std::string path;
        SaveNameFault fault;
    };
    // The name limit is 255 bytes and ".chronik" takes 8. With 247 x the chronicle has exactly
    // 255; with 248 it has 256 and is refused, though the .sav name itself is only 252.
    const Case cases[] = {
        {"rom.sav", SaveNameFault::None},
        {"rom\x1b.sav", SaveNameFault::ControlCharacter},
        {std::string("rom\0.sav", 8), SaveNameFault::ControlCharacter},
        {"a\nb/rom.sav", SaveNameFault::ControlCharacter},
        {"rom\x7F", SaveNameFault::ControlCharacter},
        {"rom\xC2\x85.sav", SaveNameFault::None}, // U+0085 is a character a name may hold
        {std::string(247, 'x') + ".sav", SaveNameFault::None},
        {std::string(248, 'x') + ".sav", SaveNameFault::TooLong},
        {std::string(243, 'x') + ".txt", SaveNameFault::None}, // x.chronik is 251 bytes
        {std::string(239, 'x') + ".chronik", SaveNameFault::None},
        {std::string(240, 'x') + ".chronik", SaveNameFault::TooLong}, // x.chronik.chronik
        {std::string(256, 'x'), SaveNameFault::TooLong},
        {deep.substr(0, 4000) + "rom.sav", SaveNameFault::None},
        {deep + "rom.sav", SaveNameFault::TooLong}, // beyond PATH_MAX with its chronicle
    };
    for (const auto& c : cases) {
        // The trace shows at most 40 bytes, with controls made visible, since the paths hold
        // escapes and run to thousands of bytes.
        SCOPED_TRACE(visibleName(c.path.substr(0, 40)) + " (" + std::to_string(c.path.size()) +
                     " bytes)");
        EXPECT_EQ(saveNameFault(c.path), c.fault);
    }
}

TEST(VisibleName, ShowsEveryControlCharacterAsAQuestionMark) {
    // The length 13 is given because the literal holds a NUL; ö counts as two bytes.
    EXPECT_EQ(visibleName(std::string("a\0b\x1b[2J\r\n\x7F\tö", 13)), "a?b?[2J????ö");
}

} // namespace
} // namespace marvola::persist
