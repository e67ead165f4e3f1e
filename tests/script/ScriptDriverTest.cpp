// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptRun.h"
#include "resources/MainWindowIds.h"
#include "resources/YearEndIds.h"

#include <gtest/gtest.h>

namespace marvola::testing {
namespace {

using namespace ids;
using nlohmann::json;

TEST(ScriptDriver, ProgramStartsAtTheMainWindowWithItsTemplateTexts) {
    ScriptRun run({});
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 1u); // end of input: no exit line
    const json& main = run.lines[0];
    EXPECT_EQ(main["window"], main_window::kName);
    EXPECT_EQ(main["caption"], " --== Marvola ==-- ");
    EXPECT_EQ(main["stack"], json::array({main_window::kName}));
    EXPECT_EQ(textOf(main, main_window::kTitleAndName),
              "Neues Spiel starten oder Spielstand laden !");
    EXPECT_EQ(textOf(main, main_window::kYear), " ");
    EXPECT_EQ(textOf(main, main_window::kMoney), "0");
    EXPECT_EQ(textOf(main, main_menu::kQuit), "&Ende");
    EXPECT_EQ(textOf(main, main_menu::kGameInfo), "S&piel");
}

TEST(ScriptDriver, TheTitlePictureComesFirstAndAClickClosesIt) {
    ScriptRun run({"type 0 x", "click 1", "click 0"}, false);
    const json& title = run.lines[0];
    EXPECT_EQ(title["window"], "PICTURE");
    EXPECT_EQ(title["caption"], "bild ");
    EXPECT_EQ(title["controls"], json::parse(R"([{"id":0,"kind":"picture","text":"589x438"}])"));
    EXPECT_EQ(title["stack"], json::array({"PICTURE"}));
    EXPECT_EQ(run.errors().size(), 2u);
    EXPECT_EQ(run.snapshots().back()["window"], main_window::kName);
}

TEST(ScriptDriver, NewGameAsksForANameUntilOneIsGiven) {
    ScriptRun run({"click 101", "click 2", "click 1", "type 100 Gaius Iulius Caesar", "click 1",
                   "click 352", "state"});
    const auto s = run.snapshots();
    ASSERT_GE(s.size(), 6u);
    EXPECT_EQ(s[1]["window"], "INPUT");
    EXPECT_EQ(s[1]["caption"], "Marvola - Namenseingabe");
    EXPECT_EQ(textOf(s[1], 0), "Wie wollen sie heißen?");
    EXPECT_EQ(s[2]["window"], "INPUT");          // Cancel with an empty name asks again
    EXPECT_EQ(s[3]["window"], "INPUT");          // and so does OK
    EXPECT_EQ(textOf(s[4], 100), "Gaius Iuliu"); // cut to eleven characters
    EXPECT_EQ(s[5]["window"], intro::kName);
    EXPECT_EQ(textOf(s[5], intro::kPlayerName), "Gaius Iuliu");
    EXPECT_EQ(run.state()["playerName"], "Gaius Iuliu");
    EXPECT_EQ(run.state()["money"], 4000);
    EXPECT_EQ(textOf(run.snapshots().back(), main_window::kTitleAndName),
              " Römer Gaius Iuli"); // first ten
}

// The game of the first "&Neu" is unsaved, so the second asks first.
TEST(ScriptDriver, SecondNewGameOffersTheLastNameAndCancelKeepsIt) {
    ScriptRun run(newGame("Marcus") + std::vector<std::string>{"click 101", "click 1", "click 2",
                                                               "click 352", "state"});
    const auto s = run.snapshots();
    EXPECT_EQ(s[5]["window"], "MESSAGEBOX");
    EXPECT_EQ(textOf(s[6], 100), "Marcus");
    EXPECT_EQ(run.state()["playerName"], "Marcus");
}

// "&Neu" and "&Laden" over an unsaved game ask first, each saying what it
// would do; Abbrechen, preselected, leaves the game as it was.
TEST(ScriptDriver, NewAndLoadOverAnUnsavedGameAskFirst) {
    const std::pair<std::string, std::string> questions[] = {
        {"click 101",
         "Das Spiel ist nicht gespeichert. Wollen Sie wirklich ein neues Spiel beginnen?"},
        {"click 103",
         "Das Spiel ist nicht gespeichert. Wollen Sie wirklich einen anderen Spielstand laden?"},
    };
    for (const auto& [command, text] : questions) {
        ScriptRun run(newGame("Marcus") + std::vector<std::string>{"click 403", "type 1107 100",
                                                                   "click 1101", "click 1102",
                                                                   command, "click 2", "state"});
        const json question = run.window("MESSAGEBOX");
        EXPECT_EQ(question["caption"], "Marvola") << command;
        EXPECT_EQ(textOf(question, 0), text) << command;
        EXPECT_EQ(question["focus"], 2) << command;
        EXPECT_EQ(run.snapshots().back()["window"], "MARVOLA") << command;
        EXPECT_EQ(run.state()["playerName"], "Marcus") << command;
        EXPECT_EQ(run.state()["gameDirty"], true) << command;
    }
}

TEST(ScriptDriver, AWholeYearEndReadFromTheSnapshots) {
    // Event 9 (the special tax), no slaves lost, no wedding: every other report
    // of the year is pinned by the state of a new game.
    ScriptRun run(newGame("Gaius") + std::vector<std::string>{"clock 100", "draw 9 0", "click 999",
                                                              "click 800", "click 309",
                                                              "click 1304", "state"});
    const json eventReport = run.window(event::kName);
    EXPECT_EQ(eventReport["window"], event::kName);
    EXPECT_EQ(eventReport["caption"], "Bilanz");
    EXPECT_EQ(eventReport["stack"], json::array({event::kName})); // the main window is hidden
    EXPECT_EQ(textOf(eventReport, event::kMessage),
              "2000 Sesterzen Sondersteuer werden vom Senat gefordert.");
    EXPECT_EQ(textOf(eventReport, event::kPopularityGain), "0.0000");
    EXPECT_EQ(textOf(eventReport, event::kStandingGain), "0.0000");
    EXPECT_EQ(textOf(eventReport, event::kTax), "400");
    const json harvestReport = run.window(harvest::kName);
    EXPECT_EQ(harvestReport["window"], harvest::kName);
    EXPECT_EQ(harvestReport["caption"], "Ergebnis des Handelns");
    EXPECT_EQ(textOf(harvestReport, harvest::kHarvest), "0");
    for (int id = harvest::kDattelnCargo; id <= harvest::kSlaveLoss; ++id)
        EXPECT_EQ(textOf(harvestReport, id), "0") << id;
    const json chronicleReport = run.window(chronicle::kName);
    EXPECT_EQ(chronicleReport["window"], chronicle::kName);
    EXPECT_EQ(textOf(chronicleReport, chronicle::kYear), "201 v.Chr ");
    EXPECT_EQ(textOf(chronicleReport, chronicle::kWarLine), "Rom führt Krieg gegen Karthago.");
    EXPECT_EQ(textOf(chronicleReport, chronicle::kSecondText), "");
    EXPECT_EQ(run.window(campaign::kName), nullptr); // nothing went to war
    EXPECT_EQ(run.window(promotion::kName), nullptr);
    const json main = run.window(main_window::kName, 4); // start, new game, clock, draw, year
    EXPECT_EQ(main["window"], main_window::kName);
    EXPECT_EQ(textOf(main, main_window::kYear), "201 v.Chr ");
    EXPECT_EQ(textOf(main, main_window::kMoney), "1600");
    const json state = run.state();
    EXPECT_EQ(state["money"], 1600);
    EXPECT_EQ(state["year"], 201);
    EXPECT_EQ(state["enemyName"], "Karthago.");
    EXPECT_EQ(state["pricesStale"], true);
    EXPECT_EQ(state["prices"], nullptr);
}

TEST(ScriptDriver, PinnedClockRepeatsTheYear) {
    const auto commands =
        newGame("Gaius") + std::vector<std::string>{"clock 123456", "click 999",  "click 800",
                                                    "click 309",    "click 1304", "state"};
    ScriptRun first(commands);
    ScriptRun second(commands);
    EXPECT_EQ(first.lines, second.lines);
}

TEST(ScriptDriver, FailedCommandsReportAnErrorChangeNothingAndRepeatTheSnapshot) {
    const std::vector<std::string> bad{
        "jump",     "click 4711",    "click -1", "click 602", "type 602 x", "type 100 x",
        "clock -1", "clock 8640000", "clock x",  "draw x",    "draw",       "click",
    };
    ScriptRun run(bad + std::vector<std::string>{"state"});
    EXPECT_EQ(run.errors().size(), bad.size());
    // Every error line is followed by the same snapshot again.
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i)
        if (run.lines[i].contains("error")) {
            EXPECT_EQ(run.lines[i + 1], run.lines[0]);
        }
    EXPECT_EQ(run.state()["gameDirty"], false);
    EXPECT_EQ(run.state()["playerName"], "");
}

// A line of any length, a file fed in by mistake, gives an error line of a
// few bytes: the first 80 characters of the command, umlauts counting as one
// and a malformed byte as the one character it is written as.
TEST(ScriptDriver, AnUnknownCommandIsQuotedUpTo80Characters) {
    struct Case {
        std::string command;
        std::string quoted;
    };
    const Case cases[] = {
        {"jump", "jump"},
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(100000, 'x') + " and more", std::string(80, 'x')},
        {std::string(79, 'x') + "ö" + "yyy", std::string(79, 'x') + "ö"},
        {std::string(79, 'x') + "\xFF" + "yyy", std::string(79, 'x') + "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        ScriptRun run({c.command});
        ASSERT_EQ(run.errors().size(), 1u) << c.command.size();
        EXPECT_EQ(run.errors()[0], "unknown command: " + c.quoted) << c.command.size();
    }
}

TEST(ScriptDriver, CommentsAndBlankLinesAreIgnored) {
    ScriptRun run({"# a comment", "", "   ", "state"});
    EXPECT_TRUE(run.errors().empty());
    EXPECT_EQ(run.lines.size(), 3u); // snapshot, state, snapshot: ignored lines wait on
}

TEST(ScriptDriver, ADrawOfTheWrongKindIsReportedAndTheGeneratorAnswers) {
    ScriptRun run({"draw 0.5 3", "click 999", "click 800", "state"});
    const auto errors = run.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("0.5"), std::string::npos);
    // The rest of the queue was dropped: the slave loss was the generator's.
    EXPECT_EQ(run.window(event::kName)["window"], event::kName);
}

TEST(ScriptDriver, EndAsksWhileTheGameIsUnsaved) {
    ScriptRun run(newGame("Gaius") +
                  std::vector<std::string>{"click 102", "click 2", "click 102", "click 1"});
    const auto s = run.snapshots();
    EXPECT_EQ(s[5]["window"], "MESSAGEBOX");
    EXPECT_EQ(s[5]["caption"], "Marvola");
    EXPECT_EQ(textOf(s[5], 0),
              "Wollen Sie das Spiel wirklich beenden ?\r\n Alle Spieldaten gehen verloren!");
    EXPECT_EQ(s[5]["stack"], json::array({main_window::kName, "MESSAGEBOX"}));
    EXPECT_EQ(s[6]["window"], main_window::kName); // Cancel: the game goes on
    EXPECT_EQ(run.last(), json({{"exit", 0}}));
}

TEST(ScriptDriver, ClosingTheMainWindowAsksOnlyWhileUnsaved) {
    ScriptRun clean({"close"});
    EXPECT_EQ(clean.last(), json({{"exit", 0}}));
    EXPECT_EQ(clean.lines.size(), 2u);

    ScriptRun dirty(newGame("Gaius") +
                    std::vector<std::string>{"close", "close", "close", "click 1"});
    const auto s = dirty.snapshots();
    EXPECT_EQ(s[5]["window"], "MESSAGEBOX");
    EXPECT_EQ(s[6]["window"], main_window::kName); // closing the question box is Cancel
    EXPECT_EQ(dirty.last(), json({{"exit", 0}}));
}

TEST(ScriptDriver, InformationDialogs) {
    ScriptRun run({"click 1", "click 1", "click 3", "close"});
    const auto s = run.snapshots();
    EXPECT_EQ(s[1]["window"], about::kName);
    EXPECT_EQ(s[1]["caption"], "Info - Version 0.9");
    EXPECT_EQ(s[2]["window"], main_window::kName);
    EXPECT_EQ(s[3]["window"], game_info::kName);
    EXPECT_EQ(s[3]["caption"], "Infos zum Spiel");
}

} // namespace
} // namespace marvola::testing

namespace marvola::testing {
namespace {

using namespace ids;

// Clicks through one year end whatever reports it shows, by pressing the one
// button each report has.
std::vector<std::string> yearEnd() {
    return {"click 999", "click 800", "click 309", "click 1304", "click 1304"};
}

TEST(ScriptDriver, TheFirstWeddingFallsBetween174And170) {
    std::vector<std::string> commands = newGame("Gaius");
    for (int year = 202; year > 168; --year)
        commands = commands + yearEnd();
    ScriptRun run(commands);
    EXPECT_TRUE(run.errors().size() > 0); // surplus clicks in years without a wedding
    int weddings = 0;
    std::string yearAfterWedding;
    for (std::size_t i = 0; i < run.lines.size(); ++i)
        if (run.lines[i].value("window", "") == marriage::kName) {
            ++weddings;
            EXPECT_EQ(run.lines[i]["caption"], "");
            for (std::size_t j = i; j < run.lines.size(); ++j)
                if (run.lines[j].value("window", "") == chronicle::kName) {
                    yearAfterWedding = textOf(run.lines[j], chronicle::kYear);
                    break;
                }
            while (i + 1 < run.lines.size() &&
                   run.lines[i + 1].value("window", "") == marriage::kName)
                ++i;
        }
    EXPECT_EQ(weddings, 1);
    EXPECT_TRUE(yearAfterWedding >= "170 v.Chr " && yearAfterWedding <= "174 v.Chr ")
        << yearAfterWedding;
}

// Every snapshot tells where the keyboard rule has the focus, as the terminal
// and the desktop show it: the main window on "Handel" from the first, so that
// an Enter too many never ends a year; the amount field, then the control the
// player used; nothing in a picture.
TEST(ScriptDriver, EverySnapshotTellsTheFocus) {
    ScriptRun run({"click 0", "click 101", "type 100 Gaius", "click 1", "click 352", "click 402",
                   "click 701", "type 1107 3", "click 1101", "click 49", "click 1102", "click 704",
                   "click 999"},
                  false);
    const auto s = run.snapshots();
    const std::vector<std::pair<std::string, json>> expected{
        {"PICTURE", nullptr},   {"MARVOLA", 401},       {"INPUT", 100},
        {"INPUT", 100},         {"ANFANG", 352},        {"MARVOLA", 401},
        {"KRIEG", 701},         {"SOLDATENKAUF", 1107}, {"SOLDATENKAUF", 1107},
        {"SOLDATENKAUF", 1101}, {"SOLDATENKAUF", '1'},  {"KRIEG", 701},
        {"MARVOLA", 402}};
    ASSERT_GE(s.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(s[i]["window"], expected[i].first) << i;
        EXPECT_EQ(s[i]["focus"], expected[i].second) << i << " " << expected[i].first;
    }
    // The report that the year end opens starts on its "Weiter".
    EXPECT_EQ(run.window(event::kName)["focus"], event::kContinue);
}

} // namespace
} // namespace marvola::testing
