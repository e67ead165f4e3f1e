// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translate.h"
#include "ui/Catalog.h"

#include "tests/InLanguage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace marvola::ui {
namespace {

using marvola::testing::InLanguage;

// The pseudo-language's catalog is the template of every message, its
// translation the German text padded by 40 %: what the matching finds is
// seen in the padding, whatever the English catalog holds so far.
TEST(Translate, GermanShowsEveryTextAsItIs) {
    for (const char* text : {"Weiter", "1234 Sesterzen werden von Räubern gestohlen.",
                             "Rom führt Krieg gegen Karthago", "", "Gaius"})
        EXPECT_EQ(shown(text), text);
    EXPECT_EQ(tr("Weiter"), "Weiter");
    EXPECT_EQ(ntr("{} Schiff", "{} Schiffe", 2), "{} Schiffe");
}

TEST(Translate, TextsAreFoundAgainInTheirParts) {
    InLanguage pseudo(Language::Pseudo);
    struct Case {
        const char* german;
        const char* shown;
    };
    const Case cases[] = {
        // A message as it is.
        {"Weiter", "Weiter~~~"},
        // A sentence with a figure: the figure stays, the sentence is padded.
        {"1234 Sesterzen werden von Räubern gestohlen.",
         "1234 Sesterzen werden von Räubern gestohlen.~~~~~~~~~~~~~~~~~"},
        // The piece a placeholder took is shown in turn: an enemy's name.
        {"Rom führt Krieg gegen Karthago", "Rom führt Krieg gegen Karthago~~~~~~~~~~~~~~"},
        // Each line alone, a CR LF kept.
        {"Die Datei kann nicht geöffnet werden.\r\nIn Rom herrscht Frieden.",
         "Die Datei kann nicht geöffnet werden.~~~~~~~~~~~~~~~\r\nIn Rom herrscht "
         "Frieden.~~~~~~~~~~"},
        // A figure with its unit, a padded title with a name, a title trimmed.
        {"500 Pfund", "500 Pfund~~~"},
        {" Zenturio Gaius", " Zenturio ~~~~Gaius"},
        {"Zenturio", "Zenturio ~~~~"},
        // A year, and a year trimmed as the chronicle's table shows it.
        {"202 v.Chr ", "202 v.Chr ~~~~"},
        // What no catalog knows.
        {"Gaius", "Gaius"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.german), c.shown) << c.german;
}

TEST(Translate, ASwitchOfLanguageIsCountedAndUndone) {
    const unsigned before = languageSerial();
    {
        InLanguage pseudo(Language::Pseudo);
        EXPECT_EQ(languageSerial(), before + 1);
        EXPECT_EQ(tr("Weiter"), "Weiter~~~");
    }
    EXPECT_EQ(languageSerial(), before + 2);
    EXPECT_EQ(shown("Weiter"), "Weiter");
    setLanguage(Language::German); // the same again changes nothing
    EXPECT_EQ(languageSerial(), before + 2);
}

TEST(Translate, LanguageCodes) {
    Language l = Language::German;
    EXPECT_TRUE(languageFromCode("en", l));
    EXPECT_EQ(l, Language::English);
    EXPECT_FALSE(languageFromCode("fr", l));
    EXPECT_EQ(l, Language::English);
    EXPECT_EQ(languageCode(Language::German), "de");
}

TEST(Translate, PlaceholdersInTurnAndByPosition) {
    const std::vector<std::string> args{"Gaius", "202 BC"};
    EXPECT_EQ(fillPlaceholders("{} ({})", args.data(), 2), "Gaius (202 BC)");
    EXPECT_EQ(fillPlaceholders("{1}: {0}", args.data(), 2), "202 BC: Gaius");
    EXPECT_EQ(fillPlaceholders("{{}} {}", args.data(), 2), "{} Gaius");
    EXPECT_EQ(fillPlaceholders("{} {} {}", args.data(), 2), "Gaius 202 BC ");
}

// A catalog's bytes that are cut short or not a catalog at all give an
// empty catalog, never a read beyond them.
TEST(Translate, DamagedCatalogBytesGiveNoMessages) {
    const std::vector<unsigned char> none;
    EXPECT_TRUE(Catalog(none.data(), 0).empty());
    std::vector<unsigned char> bad(64, 0xff);
    EXPECT_TRUE(Catalog(bad.data(), bad.size()).empty());
    // A header that promises more messages than the bytes hold.
    std::vector<unsigned char> cut{0xde, 0x12, 0x04, 0x95, 0, 0, 0,   0, 100, 0,
                                   0,    0,    28,   0,    0, 0, 200, 0, 0,   0};
    EXPECT_TRUE(Catalog(cut.data(), cut.size()).empty());
    EXPECT_FALSE(pseudoCatalog().empty());
}

} // namespace
} // namespace marvola::ui
