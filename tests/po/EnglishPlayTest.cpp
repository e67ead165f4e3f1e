// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/YearEndIds.h"
#include "sim/Chronicle.h"
#include "sim/WarCalendar.h"
#include "tests/script/ScriptRun.h"
#include "ui/Translate.h"

#include "tests/InLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace marvola {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::newGame;
using testing::ScriptRun;
using ui::Language;

using marvola::testing::InLanguage;

std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The continue buttons of the year's reports in turn: event, harvest,
// campaign, promotion, wedding, chronicle; a report a year does not show
// only gives an error line.
const std::vector<std::string> kYearEnd = {"click 999", "click 800",  "click 309", "click 407",
                                           "click 502", "click 1304", "click 1304"};

// A year through every dialog of the game: the trade menu and each of its
// deals, the war menu, hiring and the campaign, donations, the chronicle and
// the information pages, a save, the year end with its reports, and the
// chronicle's reports shown again; the same commands in either language.
std::vector<std::string> aYear(const std::string& saveTo) {
    std::vector<std::string> c = newGame("Gaius");
    const std::vector<std::string> play = {
        // Trade: land, slaves, the goods, ships, trade ships with the map, privateers.
        "click 401", "click 103", "type 1107 50", "click 1101", "click 1102", "click 104",
        "click 49", "click 48", "click 1101", "click 1102", "draw 0.62 0.9 0.9 0.9 0.9 0.9 0.9 0.9",
        "click 102", "click 1301", "click 1300", "click 101", "click 201", "type 1107 1",
        "click 1101", "click 1102", "click 202", "click 107", "type 1107 1", "click 1105",
        "click 1300", "click 0", "click 1104", "click 203", "type 1107 1", "click 1110",
        "click 1111", "click 204", "click 105",
        // War: soldiers, riders, the campaign.
        "click 402", "click 701", "type 1107 4", "click 1101", "click 1102", "click 702",
        "type 1107 2", "click 1101", "close", "click 703", "click 12", "click 15", "click 10",
        "click 704",
        // Donations.
        "click 403", "click 105", "type 1107 100", "click 1101", "click 103", "click 1102",
        // The chronicle while empty, the author, the game's information.
        "click 105", "click 1553", "click 1", "click 1", "click 3", "click 1",
        // A name the file choice refuses, then the save.
        "click 104", "type 100 " + saveTo + "/none/rom", "click 1", "click 1",
        "type 100 " + saveTo + "/rom", "click 1"};
    c.insert(c.end(), play.begin(), play.end());
    c.insert(c.end(), kYearEnd.begin(), kYearEnd.end());
    // The year's reports again from the chronicle, then a save over the first.
    for (const char* s : {"click 105", "click 1540"})
        c.push_back(s);
    for (std::size_t i = 1; i < kYearEnd.size(); ++i)
        c.push_back(kYearEnd[i]);
    for (const std::string& s :
         {std::string("click 1553"), std::string("click 104"), "type 100 " + saveTo + "/rom.sav",
          std::string("click 1"), std::string("click 1"), std::string("state")})
        c.push_back(s);
    return c;
}

class EnglishPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marvola-english-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "de");
        fs::create_directories(dir_ / "en");
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// German words the English texts must not hold, whole words but for the
// year's "v.Chr", and no German letters at all.
const std::set<std::string> kGermanWords = {
    "Sesterzen", "Morgen",     "Weiter",     "Zurück",    "Schiff",     "Schiffe",     "Sklaven",
    "Getreide",  "Datteln",    "Silber",     "Leinen",    "Teppiche",   "Elfenbein",   "Pfund",
    "Scheffel",  "Handel",     "Krieg",      "Abgaben",   "Jahr",       "Beliebtheit", "Ansehen",
    "Vermögen",  "Soldaten",   "Reiter",     "Kaufen",    "Verkaufen",  "Abbrechen",   "Ende",
    "Spiel",     "Spielstand", "Römer",      "Rom",       "Karthago",   "und",         "der",
    "die",       "das",        "Sie",        "Ihr",       "Ihre",       "wurde",       "wurden",
    "nicht",     "ist",        "mit",        "von",       "für",        "ein",         "eine",
    "bild",      "Chronik",    "Seite",      "Berichte",  "Alle",       "Alles",       "Zenturio",
    "Konsul",    "Frieden",    "Ereignisse", "Schließen", "Gespeichert"};

std::vector<std::string> germanIn(const std::string& text) {
    std::vector<std::string> found;
    if (text.find("v.Chr") != std::string::npos || text.find("n.Chr") != std::string::npos)
        found.push_back("v.Chr");
    for (const char* letter : {"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"})
        if (text.find(letter) != std::string::npos)
            found.push_back(letter);
    std::string word;
    for (const char ch : text + " ") {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 0x80 || std::isalpha(u) != 0) {
            word += ch;
        } else if (!word.empty()) {
            if (kGermanWords.count(word) != 0)
                found.push_back(word);
            word.clear();
        }
    }
    return found;
}

TEST_F(EnglishPlay, AYearThroughEveryDialogLeavesNoGermanWord) {
    InLanguage english(Language::English);
    const ScriptRun run(aYear((dir_ / "en").string()));
    std::set<std::string> windows;
    for (const json& s : run.snapshots()) {
        const std::string window = s["window"];
        windows.insert(window);
        SCOPED_TRACE(window);
        for (const std::string& g : germanIn(s["caption"]))
            ADD_FAILURE() << "caption \"" << s["caption"] << "\" holds " << g;
        for (const json& c : s["controls"]) {
            const bool ownName = window == "SPRACHE" && c["id"] == 1601; // "&Deutsch"
            if (c["kind"] == "edit" || c["kind"] == "picture" || c["kind"] == "icon" || ownName)
                continue;
            const std::string text = c["text"];
            for (const std::string& g : germanIn(text))
                ADD_FAILURE() << c["id"] << " \"" << text << "\" holds " << g;
        }
    }
    for (const char* name : {"HANDEL",
                             "LANDKAUF",
                             "SKLAVENKAUF1",
                             "VERKAUF",
                             "SCHIFFE",
                             "SCHIFFEKAUF",
                             "HANDELSSCHIFFESENDEN",
                             "KSCHIFFESENDEN",
                             "KRIEG",
                             "SOLDATENKAUF",
                             "REITERKAUF",
                             "KRIEGFUEHREN",
                             "ABGABEN",
                             "CHRONIK",
                             "ABOUT",
                             "SPIELER",
                             "SAVEFILE",
                             "ERRORBOX",
                             "BILANZ1",
                             "BILANZ2",
                             "BILANZ5",
                             "INPUT",
                             "ANFANG"})
        EXPECT_EQ(windows.count(name), 1U) << name << " never shown";
    EXPECT_FALSE(run.state().is_null());
}

// The files do not depend on the language: the same game writes the same
// saved game and the same chronicle, byte for byte.
TEST_F(EnglishPlay, TheSameGameWritesTheSameFilesInBothLanguages) {
    {
        InLanguage german(Language::German);
        const ScriptRun run(aYear((dir_ / "de").string()));
        EXPECT_FALSE(run.state().is_null());
    }
    {
        InLanguage english(Language::English);
        const ScriptRun run(aYear((dir_ / "en").string()));
        EXPECT_FALSE(run.state().is_null());
    }
    for (const char* file : {"rom.sav", "rom.chronik"}) {
        SCOPED_TRACE(file);
        const std::string de = bytesOf(dir_ / "de" / file);
        ASSERT_FALSE(de.empty());
        EXPECT_TRUE(de == bytesOf(dir_ / "en" / file));
    }
}

// The chronicle's year column holds the years trimmed; English writes them
// without the blank the German padding had.
TEST(EnglishTexts, TrimmedYears) {
    InLanguage english(Language::English);
    EXPECT_EQ(ui::shown("202 v.Chr"), "202 BC");
    EXPECT_EQ(ui::shown("70 n.Chr"), "AD 70");
    EXPECT_EQ(ui::shown("202 v.Chr "), "202 BC ");
}

// Every year's war line, the long ones cut to their field by the rules, and
// every chronicle page in English.
TEST(EnglishTexts, EveryWarLineAndChroniclePage) {
    InLanguage english(Language::English);
    for (int year = 0; year <= 202; ++year) {
        const auto enemy = enemyForYear(static_cast<int16_t>(year), false);
        const auto report = chronicleFor(static_cast<int16_t>(year), false,
                                         enemy ? std::optional<std::string>(*enemy) : std::nullopt);
        for (const std::string& german :
             {report.warLine, report.yearLabel, report.firstText.value_or(""),
              report.secondText.value_or("")}) {
            const std::string shown = ui::shown(german, ids::chronicle::kName);
            for (const std::string& g : germanIn(shown))
                ADD_FAILURE() << year << ": \"" << shown << "\" holds " << g;
        }
    }
}

// Sprache… in a script run changes that run only, and the window names and
// ids stay what they were.
TEST_F(EnglishPlay, TheLanguageWindowSwitchesTheRunAtOnce) {
    const ScriptRun run({"click 106", "click 1602", "click 1", "click 106", "click 2"});
    const json before = run.window("MARVOLA", 0);
    const json after = run.snapshots().back();
    EXPECT_EQ(after["window"], "MARVOLA");
    EXPECT_EQ(testing::textOf(before, 401), "Handel");
    EXPECT_NE(testing::textOf(after, 401), "Handel");
    const json chooser = run.window("SPRACHE", 1);
    EXPECT_EQ(chooser["focus"], 1602); // English is the one taken
    EXPECT_EQ(ui::language(), Language::English);
    ui::setLanguage(Language::German);
}

} // namespace
} // namespace marvola
