#include "persist/FileNames.h"

#include <gtest/gtest.h>

namespace marvola::persist {
namespace {

TEST(ProposedSaveName, IsThePlayersNameAsAPlainFileInTheDialogsFolder) {
    struct Case {
        std::string name;
        std::string proposal;
    };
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
    EXPECT_EQ(proposal.substr(proposal.size() - 4), ".sav");
    const std::string umlauts = proposedSaveName(std::string(600, 'a') + "ö");
    EXPECT_LE(umlauts.size(), 255u);
}

TEST(WithSavExtension, AddsTheExtensionOnlyWhereTheNameHasNone) {
    struct Case {
        std::string path;
        std::string result;
    };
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

} // namespace
} // namespace marvola::persist
