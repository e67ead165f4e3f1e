// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle through the script driver: what `state` reports of it, the
// CHRONIK window, and the file that travels beside a saved game.
#include "ScriptRun.h"
#include "persist/SavedGame.h"
#include "resources/MainWindowIds.h"
#include "resources/YearEndIds.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace marvola::testing {
namespace {

namespace fs = std::filesystem;
using namespace ids;
using nlohmann::json;
using Commands = std::vector<std::string>;

// One quiet year end: the event, the harvest and the chronicle page, each
// closed by its "Weiter", a different time of day for each year so that the
// years differ.
Commands years(int count) {
    Commands c;
    for (int i = 0; i < count; ++i)
        c = c + Commands{"clock " + std::to_string(100000 + 7919 * i),
                         "click 999",
                         "click 800",
                         "click 309",
                         "click 1304",
                         "state"};
    return c;
}

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts of a snapshot's controls by id, in their order.
json textsOf(const json& snapshot) {
    json texts = json::array();
    for (const auto& c : snapshot["controls"])
        texts.push_back({c["id"], c["text"]});
    return texts;
}

class Chronicle : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    Commands save(const std::string& name) const {
        return {"click 104", "type 100 " + path(name), "click 1"};
    }
    Commands load(const std::string& name) const {
        return {"click 103", "type 100 " + path(name), "click 1", "state"};
    }

    test_support::TestFolder folder_{"chronicle"};
    const fs::path& dir_ = folder_.path();
};

// Each record holds the year its year end closed and the estate as the main
// window showed it right after; the other figures are those of the state then.
TEST_F(Chronicle, EveryYearEndLeavesTheFiguresTheMainWindowShowed) {
    ScriptRun run(newGame("Gaius") + Commands{"state"} + years(3));
    const json history = run.state()["history"];
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(run.window("BILANZ5")["controls"][1]["text"], "201 v.Chr ");
    int stateAnswer = 0;
    for (const auto& line : run.lines)
        if (line.contains("state")) {
            EXPECT_EQ(line["state"]["history"].size(), static_cast<std::size_t>(stateAnswer++));
        }
    const int figures[] = {main_window::kMoney, main_window::kLand,     main_window::kSlaves,
                           main_window::kShips, main_window::kSoldiers, main_window::kRiders};
    const char* names[] = {"money", "land", "slaves", "ships", "soldiers", "riders"};
    // The main window after each year's last report, and the state answer after it.
    std::vector<json> after;
    std::vector<json> states;
    for (std::size_t i = 0; i + 1 < run.lines.size(); ++i)
        if (run.lines[i].value("window", "") == chronicle::kName &&
            run.lines[i + 1].value("window", "") == main_window::kName) {
            after.push_back(run.lines[i + 1]);
            states.push_back(run.lines[i + 2]["state"]);
        }
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t y = 0; y < 3; ++y) {
        SCOPED_TRACE("year end " + std::to_string(y));
        const json& r = history[y];
        EXPECT_EQ(r["year"], 202 - static_cast<int>(y));
        EXPECT_EQ(r["afterChrist"], false);
        for (std::size_t f = 0; f < std::size(figures); ++f) {
            EXPECT_TRUE(r[names[f]].is_number_integer()) << names[f];
            EXPECT_EQ(std::to_string(r[names[f]].get<int64_t>()), textOf(after[y], figures[f]))
                << names[f];
        }
        for (const char* field : {"rankTitle", "popularity", "nobleStanding", "goods", "tradeShips",
                                  "privateerShips", "soldiersAtWar", "ridersAtWar"})
            EXPECT_EQ(r[field], states[y][field]) << field;
        EXPECT_TRUE(r["popularity"].is_number());
    }
    EXPECT_NE(history[0]["money"], history[2]["money"]) << "the years should differ";
}

TEST_F(Chronicle, ANewGameStartsAnEmptyChronicle) {
    ScriptRun run(
        newGame("Gaius") + years(2) +
        Commands{"click 101", "click 1", "type 100 Marcus", "click 1", "click 352", "state"});
    EXPECT_EQ(run.state()["playerName"], "Marcus");
    EXPECT_EQ(run.state()["history"], json::array());
}

TEST_F(Chronicle, TheWindowChartsAFigurePagesAndShowsAYearsReportsAgain) {
    ScriptRun run(newGame("Gaius") + years(12) +
                  Commands{"click 105", "click 1502", "click 1550", "click 1540", "click 800",
                           "click 309", "click 1304", "click 1551", "click 1553", "state"});
    const json history = run.state()["history"];
    ASSERT_EQ(history.size(), 12u);

    // It opens on the page of the newest years, the fortune charted.
    const json opened = run.window(history_window::kName, 0);
    EXPECT_EQ(opened["caption"], "Chronik");
    EXPECT_EQ(opened["stack"], json::array({"MARVOLA", "CHRONIK"}));
    const json& chart = opened["controls"][0];
    EXPECT_EQ(chart["id"], history_window::kChart);
    EXPECT_EQ(chart["kind"], "chart");
    EXPECT_EQ(chart["text"], "Vermögen");
    EXPECT_EQ(textOf(opened, history_window::kPage), "Seite 2 von 2");
    EXPECT_EQ(textOf(opened, history_window::kYearRow), "192 v.Chr");
    EXPECT_EQ(textOf(opened, history_window::kTitleRow), "Römer");
    EXPECT_EQ(textOf(opened, history_window::kValueRow),
              std::to_string(history[10]["money"].get<int>()));
    EXPECT_EQ(textOf(opened, history_window::kYearRow + 1), "191 v.Chr");
    EXPECT_EQ(textOf(opened, history_window::kYearRow + 2), "");
    for (const auto& c : opened["controls"]) {
        const int id = c["id"];
        if (id >= history_window::kYearRow && id < history_window::kReportsRow) {
            EXPECT_EQ(c["kind"], "text") << id;
        }
        if (id == history_window::kReportsRow + 1 || id == history_window::kReportsRow + 2 ||
            id == history_window::kLater) {
            EXPECT_EQ(c.value("enabled", true), id == history_window::kReportsRow + 1) << id;
        }
        if (id >= history_window::kFirstFigure && id < history_window::kFirstFigure + 8) {
            EXPECT_EQ(c["checked"], id == history_window::kFirstFigure) << id;
        }
    }

    const json land = run.window(history_window::kName, 1);
    EXPECT_EQ(land["controls"][0]["text"], "Land");
    EXPECT_EQ(textOf(land, history_window::kValueHeading), "Land");
    EXPECT_EQ(textOf(land, history_window::kValueRow + 1),
              std::to_string(history[11]["land"].get<int>()));

    const json first = run.window(history_window::kName, 2);
    EXPECT_EQ(textOf(first, history_window::kPage), "Seite 1 von 2");
    EXPECT_EQ(textOf(first, history_window::kYearRow), "202 v.Chr");
    EXPECT_EQ(textOf(first, history_window::kYearRow + 9), "193 v.Chr");
    EXPECT_EQ(textOf(first, history_window::kValueRow + 9),
              std::to_string(history[9]["land"].get<int>()));

    // The first year's reports again: the same windows with the same texts,
    // then the chronicle once more.
    for (const std::string_view name : {event::kName, harvest::kName, chronicle::kName}) {
        SCOPED_TRACE(std::string(name));
        const json before = run.window(name, 0);
        const json again = run.window(name, 12);
        ASSERT_FALSE(again.is_null());
        EXPECT_EQ(textsOf(again), textsOf(before));
        EXPECT_EQ(again["caption"], before["caption"]);
        EXPECT_EQ(again["stack"], json::array({"MARVOLA", "CHRONIK", std::string(name)}));
    }
    const json back = run.window(history_window::kName, 3);
    EXPECT_EQ(back["stack"], json::array({"MARVOLA", "CHRONIK"}));
    EXPECT_EQ(textOf(back, history_window::kPage), "Seite 1 von 2");
    EXPECT_EQ(textOf(run.window(history_window::kName, 4), history_window::kPage), "Seite 2 von 2");
    EXPECT_EQ(run.snapshots().back()["window"], main_window::kName);
    EXPECT_TRUE(run.errors().empty()) << run.errors().front();
}

TEST_F(Chronicle, AnEmptyChronicleShowsNoYears) {
    ScriptRun run(newGame("Gaius") + Commands{"click 105", "click 1540", "click 1553"});
    const json w = run.window(history_window::kName);
    EXPECT_EQ(textOf(w, history_window::kPage), "Noch keine Jahre");
    for (const auto& c : w["controls"])
        if (c["kind"] == "button") {
            EXPECT_EQ(c.value("enabled", true), c["id"] == history_window::kClose) << c["id"];
        }
    EXPECT_EQ(run.errors().size(), 1u) << "the row's button is disabled";
}

// The chronicle goes with the save and comes back with the load, the file
// unchanged; the saved game stays the 33 lines it is without one.
TEST_F(Chronicle, SaveAndLoadKeepTheChronicleByteForByte) {
    ScriptRun first(newGame("Gaius") + years(2) + save("rom") + Commands{"state"});
    ASSERT_TRUE(fs::exists(path("rom.chronik")));
    const std::string chronicle = readBytes(path("rom.chronik"));
    const std::string game = readBytes(path("rom.sav"));
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = game.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 33u);

    ScriptRun second(load("rom.sav") + years(1) + save("rom2") + load("rom.sav") + save("rom3"));
    EXPECT_EQ(readBytes(path("rom3.chronik")), chronicle);
    EXPECT_EQ(readBytes(path("rom3.sav")), game);
    json states = json::array();
    for (const auto& line : second.lines)
        if (line.contains("state"))
            states.push_back(line["state"]);
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["history"], first.state()["history"]);
    EXPECT_EQ(states[1]["history"].size(), 3u);
    EXPECT_EQ(states[2]["history"], first.state()["history"]);

    // The same game saved without any chronicle has the same 33 lines.
    fs::copy_file(path("rom.sav"), path("bare.sav"));
    ScriptRun bare(load("bare.sav") + save("bare2"));
    EXPECT_EQ(bare.state()["history"], json::array());
    EXPECT_EQ(readBytes(path("bare2.sav")), game);
}

// A chronicle that does not belong to the saved game, or cannot be read, is
// left aside: the game loads with an empty one. One a year ahead (the save
// ended between the two files) gives the years up to the saved one.
TEST_F(Chronicle, AChronicleThatDoesNotBelongIsLeftAside) {
    ScriptRun saved(newGame("Gaius") + years(2) + save("rom") + save("other") + years(1) +
                    save("later"));
    ScriptRun marcus(newGame("Marcus") + years(2) + save("marcus"));
    fs::copy_file(path("rom.sav"), path("alone.sav"));
    fs::copy_file(path("rom.sav"), path("ahead.sav"));
    fs::copy_file(path("later.chronik"), path("ahead.chronik"));
    fs::copy_file(path("rom.sav"), path("wrong.sav"));
    fs::copy_file(path("marcus.chronik"), path("wrong.chronik"));
    fs::copy_file(path("rom.sav"), path("bad.sav"));
    std::ofstream(path("bad.chronik"), std::ios::binary) << "{\"version\":1,";
    const ScriptRun own(load("rom.sav"));
    ASSERT_EQ(own.state()["history"].size(), 2u);
    EXPECT_EQ(ScriptRun(load("ahead.sav")).state()["history"], own.state()["history"]);
    for (const char* name : {"alone.sav", "wrong.sav", "bad.sav"}) {
        ScriptRun run(load(name));
        EXPECT_EQ(run.state()["history"], json::array()) << name;
        EXPECT_EQ(run.state()["money"], own.state()["money"]) << name;
        EXPECT_EQ(run.snapshots().back()["window"], main_window::kName) << name;
    }
}

} // namespace
} // namespace marvola::testing
