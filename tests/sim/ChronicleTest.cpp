// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Chronicle.h"
#include "sim/WarCalendar.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

TEST(WarCalendar, EnemyOfTheYear) {
    struct Case {
        int16_t year;
        bool afterChrist;
        const char* enemy; // nullptr for peace
    };
    // Years before Christ count down, so a war begins at its higher number. Many rows sit on the
    // first or last year of a war or on the year beside it: 200 and 196 belong to Philipp, 195 is
    // peace. The year 84 is a gap between two wars with the same enemy, and 202 appears in both
    // eras because only the one before Christ has a war.
    const Case cases[] = {
        {202, false, "Karthago."},
        {201, false, "Karthago."},
        {200, false, "Philipp 5. von Makedonien."},
        {196, false, "Philipp 5. von Makedonien."},
        {195, false, nullptr},
        {193, false, nullptr},
        {192, false, "Antiochius 3. von Syrien."},
        {189, false, "Antiochius 3. von Syrien."},
        {172, false, nullptr},
        {168, false, "Perseus von Makedonien."},
        {154, false, nullptr},
        {149, false, "Karthago."},
        {148, false, "Karthago und Makedonien."},
        {146, false, "Karthago und Griechenland."},
        {133, false, "Spanien."},
        {132, false, nullptr},
        {113, false, "Kimbern und Teutonen."},
        {105, false, "Kimbern, Teutonen und Jugurtha von Mauretanien."},
        {102, false, "Kimbern und Teutonen."},
        {101, false, "Kimbern."},
        {89, false, "die Bundesgenossen."},
        {88, false, "die Bundesgenossen und Vithradtes von Pontus."},
        {85, false, "Vithradtes von Pontus."},
        {84, false, nullptr},
        {83, false, "Vithradtes von Pontus."},
        {66, false, "Vithradtes von Pontus und die Seeräuber."},
        {64, false, "Vithradtes von Pontus."},
        {51, false, "Gallien."},
        {50, false, nullptr},
        {0, false, nullptr},
        {1, true, nullptr},
        {202, true, nullptr},
        {-7, false, nullptr},
    };
    for (const auto& c : cases) {
        // A new state already names "Karthago" as the enemy, without a full stop. A peaceful year
        // must therefore clear the name, and 202 must replace it with the form from the calendar.
        GameState s;
        s.year = c.year;
        s.afterChrist = c.afterChrist;
        updateEnemy(s);
        if (c.enemy == nullptr) {
            EXPECT_FALSE(s.enemyName.has_value()) << s.yearLabel();
        } else {
            EXPECT_EQ(s.enemyName, c.enemy) << s.yearLabel();
        }
    }
}

TEST(Chronicle, FortyNineYearsInOrder) {
    ASSERT_EQ(chronicleTexts.size(), 49u);
    EXPECT_EQ(chronicleTexts.front().year, 201);
    EXPECT_EQ(chronicleTexts.back().year, 101);
    int withSecond = 0;
    for (std::size_t i = 0; i < chronicleTexts.size(); ++i) {
        const ChronicleEntry& e = chronicleTexts[i];
        if (i > 0) {
            // The years must fall strictly, so a repeated year fails as well as one out of order.
            EXPECT_LT(e.year, chronicleTexts[i - 1].year) << "ordered, no year twice";
        }
        EXPECT_FALSE(e.first.empty()) << e.year;
        withSecond += e.second.empty() ? 0 : 1;
        // Every line break is CR LF.
        for (std::string_view text : {e.first, e.second}) {
            // Looks at each line feed in turn. One at position 0 has nothing before it, so p > 0
            // is checked before the text is indexed.
            for (std::size_t p = text.find('\n'); p != std::string_view::npos;
                 p = text.find('\n', p + 1))
                EXPECT_TRUE(p > 0 && text[p - 1] == '\r') << e.year;
        }
    }
    // The table holds a second page for eleven years: 200, 197, 196, 168, 150,
    // 149, 146, 133, 111, 105 and 104.
    EXPECT_EQ(withSecond, 11);
}

TEST(Chronicle, PageOfAWarYear) {
    // The enemy is handed in with its full stop, and the war line adds none of its own.
    const ChronicleReport r = chronicleFor(201, false, std::string("Karthago."));
    EXPECT_EQ(r.yearLabel, "201 v.Chr ");
    EXPECT_EQ(r.warLine, "Rom führt Krieg gegen Karthago.");
    ASSERT_TRUE(r.firstText.has_value());
    EXPECT_TRUE(r.firstText->starts_with("Ende des zweiten Punischen Krieges"));
    // The blanks around the line breaks belong to the stored text and must come through untrimmed.
    EXPECT_NE(r.firstText->find("führen.\r\n Numidisches Großreich unter Masinissa. \r\n Scipio"),
              std::string::npos);
    EXPECT_FALSE(r.secondText.has_value());
}

TEST(Chronicle, TextsThatStopMidWordAndSecondPages) {
    const ChronicleReport r200 = chronicleFor(200, false, std::string("x."));
    EXPECT_TRUE(r200.firstText->ends_with("\r\nKonsul Sul"));
    EXPECT_EQ(r200.secondText, "Aufstand der Boier und Insurber.\r\nNumider beginnen mit "
                               "Übergriffen auf karthag. Territorien.");
    // An empty enemy is passed for a year that has a war in the calendar. The page text is found
    // by year and era and does not depend on the enemy.
    EXPECT_TRUE(chronicleFor(189, false, {}).firstText->ends_with("stehen unt"));
    EXPECT_EQ(chronicleFor(105, false, {}).secondText, "droht.");
    EXPECT_EQ(chronicleFor(111, false, {}).secondText->front(), ' ');
}

TEST(Chronicle, PeacefulYears) {
    const ChronicleReport r154 = chronicleFor(154, false, std::nullopt);
    EXPECT_EQ(r154.warLine, "In Rom herrscht Frieden.");
    EXPECT_EQ(r154.firstText,
              "In Spanien beginnen die Aufstände der Lusitaner, die Rom einige Niederlagen "
              "beibringen.");

    // None of these has a page. 0 and 84 have no entry, and 150 and 1 are after Christ. The year
    // 150 matters most, since the table does have an entry for 150 before Christ: a lookup by
    // number alone would find it.
    for (auto [year, afterChrist] :
         {std::pair<int16_t, bool>{0, false}, {84, false}, {150, true}, {1, true}}) {
        const ChronicleReport r = chronicleFor(year, afterChrist, std::nullopt);
        EXPECT_EQ(r.yearLabel, yearLabelOf(year, afterChrist));
        EXPECT_EQ(r.warLine, "In Rom herrscht Frieden.");
        EXPECT_FALSE(r.firstText.has_value()) << r.yearLabel;
        EXPECT_FALSE(r.secondText.has_value()) << r.yearLabel;
    }
}

TEST(Chronicle, WarLineStopsAt201Characters) {
    std::string enemy;
    for (int i = 0; i < 300; ++i)
        enemy += "ü";
    // The enemy is taken as given and not looked up for the year. The limit counts characters, not
    // bytes: 201 - 22 leaves 179 umlauts, and the line is 23 + 358 = 381 bytes long. The prefix
    // has one byte more than characters because of its own ü. A limit in bytes would stop at 201.
    const ChronicleReport r = chronicleFor(100, false, enemy);
    // "Rom führt Krieg gegen " has 22 characters; 179 umlauts of two bytes follow.
    EXPECT_EQ(r.warLine.size(), 23u + 179u * 2u);
    EXPECT_TRUE(r.warLine.ends_with("ü"));
}

} // namespace
} // namespace marvola
