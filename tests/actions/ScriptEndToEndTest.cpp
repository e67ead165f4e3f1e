// SPDX-License-Identifier: GPL-3.0-or-later
// The actions played through the whole program: the marvola binary in its
// script mode, from the main window's buttons to the state it reports.
#include "resources/DonationIds.h"
#include "resources/MainWindowIds.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace marvola {
namespace {

using namespace ids;
using nlohmann::json;

// Runs the built program as a separate process, feeds it a list of commands and judges the JSON
// lines it prints. play() writes the script, starts the binary and collects the lines; a Played
// then searches them from the end, so a check sees the latest state or the latest look of a
// window. A test first makes sure its dialog was reached, then compares control texts, and the
// state with amounts worked out from the starting 4000 Sesterzen.
struct Played {
    std::vector<json> lines;

    json lastState() const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains("state"))
                return (*it)["state"];
        return {};
    }
    // The last snapshot of the named window.
    json lastWindow(std::string_view name) const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->contains("window") && (*it)["window"] == name)
                return *it;
        return {};
    }
    // Relies on lastWindow giving null for a window that was never printed.
    bool reached(std::string_view name) const { return !lastWindow(name).is_null(); }
    std::vector<std::string> errors() const {
        std::vector<std::string> v;
        // A line that could not be parsed is kept as a discarded value, for which contains() is
        // false, so such lines are passed over here and in the searches above.
        for (const auto& l : lines)
            if (l.contains("error"))
                v.push_back(l["error"]);
        return v;
    }
};

std::string textOf(const json& snapshot, int id) {
    for (const auto& c : snapshot["controls"])
        if (c["id"] == id)
            return c["text"];
    return "<missing>";
}

Played play(const std::vector<std::string>& commands) {
    // The process id keeps test programs running at the same time from overwriting each other's
    // script.
    const auto script = std::filesystem::temp_directory_path() /
                        ("marvola-actions-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the file, and so writes it out, before the program starts to read
        // it.
        std::ofstream out(script);
        // The fixed clock and the same opening steps bring each play to the same starting point
        // before the caller's commands.
        out << "clock 4242\nclick 0\nclick 101\ntype 100 Gaius\nclick 1\nclick 352\n";
        for (const auto& c : commands)
            out << c << "\n";
    }
    Played p;
    const std::string cmd = std::string(MARVOLA_BINARY) + " --script < " + script.string();
    FILE* pipe = ::popen(cmd.c_str(), "r");
    // Without a process the result has no lines, and ASSERT_REACHED then ends the test.
    if (pipe == nullptr)
        return p;
    std::string line;
    // An int keeps EOF apart from every byte value. A line is stored once its newline arrives, so
    // text after the last newline is dropped.
    for (int ch; (ch = std::fgetc(pipe)) != EOF;) {
        if (ch != '\n') {
            line.push_back(static_cast<char>(ch));
            continue;
        }
        p.lines.push_back(json::parse(line, nullptr, false));
        line.clear();
    }
    ::pclose(pipe);
    std::filesystem::remove(script);
    return p;
}

// A play that never reached its dialog has nothing to check.
#define ASSERT_REACHED(played, name)                                                               \
    ASSERT_TRUE((played).reached(name)) << "never reached " << (name)

TEST(ScriptEndToEnd, ATradingSpreeThroughTheTradeMenu) {
    const Played p = play({
        "click 401",
        "click 103",
        "type 1107 50",
        "click 1101",
        "click 1102",
        "click 104",
        "click 49",
        "click 48",
        "click 1101",
        "click 1102",
        "draw 0.62 0.9 0.9 0.9 0.9 0.9 0.9 0.9",
        "click 102",
        "click 1301",
        "state",
        "click 1300",
        "click 101",
        "click 202",
        "click 107",
        "type 1107 1",
        "click 1105",
        "click 1104",
        "click 204",
        "click 105",
        "state",
    });
    ASSERT_REACHED(p, trade_menu::kName);
    const json sale = p.lastWindow(goods_sale::kName);
    EXPECT_EQ(textOf(sale, goods_sale::kGetreidePrice), "  0.6");
    EXPECT_EQ(textOf(sale, goods_sale::kQuestion), "Wieviel Getreide wollen Sie verkaufen ?");
    EXPECT_EQ(textOf(sale, goods_sale::kStatus), "Ihr Getreidespeicher ist leer!");
    EXPECT_EQ(textOf(p.lastWindow(slaves_deal::kName), deal::kStatus), "Sklaven wurden gekauft.");
    EXPECT_EQ(textOf(p.lastWindow(trade_ships::kName), trade_ships::kStatus),
              "Schiff wurde nicht abgesendet !");
    const json s = p.lastState();
    EXPECT_EQ(s["land"], 150);
    EXPECT_EQ(s["slaves"], 10);
    // Fifty land are bought by a typed amount, ten slaves by the keys 49 and 48, the character
    // codes of 1 and 0. That leaves 4000 - 2000 - 640 = 1360, which the main window shows as well.
    EXPECT_EQ(s["money"], 4000 - 50 * 40 - 10 * 64);
    EXPECT_EQ(s["pricesStale"], false);
    // The state keeps the drawn 0.62, while the dialog showed 0.6.
    EXPECT_DOUBLE_EQ(s["prices"][0].get<double>(), 0.62);
    EXPECT_TRUE(s["gameDirty"]);
    EXPECT_EQ(textOf(p.lastWindow(main_window::kName), main_window::kMoney), "1360");
    EXPECT_TRUE(p.errors().empty());
}

TEST(ScriptEndToEnd, HiringAndSendingTroopsToWar) {
    const Played p = play({
        "click 402",
        "click 701",
        "type 1107 4",
        "click 1101",
        "click 1102",
        "click 702",
        "type 1107 2",
        "click 1101",
        "close",
        "click 703",
        "click 12",
        "click 15",
        "click 14",
        "click 12",
        "click 15",
        "click 10",
        "click 704",
        "state",
    });
    ASSERT_REACHED(p, war_menu::kName);
    EXPECT_TRUE(p.errors().empty());
    EXPECT_EQ(textOf(p.lastWindow(soldiers_deal::kName), deal::kStatus),
              "Soldaten wurden eingestellt.");
    EXPECT_EQ(textOf(p.lastWindow(war::kName), war::kHeadline), "Rom führt Krieg gegen Karthago");
    const json s = p.lastState();
    // Four soldiers and two riders cost 1000 each group, leaving 2000. All six then go to war, so
    // the counts at home drop to 0.
    EXPECT_EQ(s["money"], 4000 - 4 * 250 - 2 * 500);
    EXPECT_EQ(s["soldiers"], 0);
    EXPECT_EQ(s["riders"], 0);
    EXPECT_EQ(s["soldiersAtWar"], 4);
    EXPECT_EQ(s["ridersAtWar"], 2);
    EXPECT_EQ(textOf(p.lastWindow(main_window::kName), main_window::kSoldiers), "0");
}

TEST(ScriptEndToEnd, DonationsReachTheYearsTotals) {
    const Played p =
        play({"click 403", "click 105", "type 1107 1000", "click 1101", "click 103", "click 50",
              "click 48", "click 48", "click 1101", "click 1102", "state"});
    ASSERT_REACHED(p, donations::kName);
    EXPECT_TRUE(p.errors().empty());
    const json s = p.lastState();
    // The nobles get a typed 1000 and the clients 200, keyed as 50, 48, 48 for the digits 2, 0, 0;
    // 4000 - 1000 - 200 = 2800.
    EXPECT_EQ(s["money"], 2800);
    EXPECT_EQ(s["nobleBribes"], 1000);
    EXPECT_EQ(s["clientDonations"], 200);
    EXPECT_EQ(textOf(p.lastWindow(main_window::kName), main_window::kMoney), "2800");
}

} // namespace
} // namespace marvola
