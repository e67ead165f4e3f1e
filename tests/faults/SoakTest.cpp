// SPDX-License-Identifier: GPL-3.0-or-later
// A long game through the script driver: years of random actions in the
// trade, war and donation dialogs, each year closed by its year end, and the
// state checked after every year: nothing is still under way, the title
// matches the rank, the prices are stale and the chronicle's last year is the
// one just closed, with the estate as it stands.
//
// Every state answer carries the whole chronicle, so every hundred years the
// game is saved and loaded again without it: the game goes on as it was, and
// the chronicle starts anew, which keeps the answers short.
//
// MARVOLA_SOAK_YEARS sets the number of years (10000 unless set; the
// sanitizer pass uses fewer), MARVOLA_SOAK_SEED the seed of the random player.
#include "resources/KeypadIds.h"
#include "resources/MainWindowIds.h"
#include "shell/script/ScriptDriver.h"
#include "sim/Career.h"
#include "sim/Random.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <istream>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace marvola::faults {
namespace {

using namespace ids;
using nlohmann::json;

long fromEnvironment(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

// Every seeding reads a later time of day, so that the years differ.
class TickingClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override {
        now_ = (now_ + 7919) % 8640000;
        return now_;
    }

  private:
    mutable int32_t now_ = 0;
};

// Plays the game: reads what the driver writes, line by line, and answers
// each window with the next command.
class RandomPlayer {
  public:
    RandomPlayer(long years, unsigned seed, std::filesystem::path file)
        : years_(years), random_(seed), file_(std::move(file)) {}

    void observe(const std::string& line) {
        json j = json::parse(line);
        if (j.contains("window"))
            window_ = std::move(j);
        else if (j.contains("state"))
            checkYearEnd(j["state"]);
        else if (j.contains("error"))
            ADD_FAILURE() << "year " << yearsPlayed_ << ": " << j["error"] << " after " << last_;
    }

    // The next command, or nothing to end the game.
    std::optional<std::string> next() {
        // A year takes a few dozen commands; thousands mean the game is stuck.
        if (++commandsThisYear_ > kMaxCommandsPerYear) {
            ADD_FAILURE() << "year " << yearsPlayed_ << " does not end; stuck in " << window_.dump()
                          << " after " << last_;
            return std::nullopt;
        }
        last_ = decide();
        return last_.empty() ? std::nullopt : std::optional(last_);
    }

    long yearsPlayed() const { return yearsPlayed_; }
    long statesChecked() const { return statesChecked_; }
    long actions() const { return actions_; }

  private:
    std::string decide() {
        const std::string w = window_.value("window", "");
        if (w == "PICTURE")
            return "click 0";
        if (w == "INPUT")
            return textOf(100).empty() ? "type 100 Soak" : "click 1";
        if (w == main_window::kName)
            return inMainWindow();
        if (w == "SAVEFILE" || w == "OPENFILE")
            return textOf(100) == file_.string() ? "click 1" : "type 100 " + file_.string();
        if (w == "MESSAGEBOX")
            return "click 2";
        if (w == "ERRORBOX")
            return "click 1";
        if (!inDialog_)
            return firstEnabledButton(); // a report of the year end, or the introduction
        if (clicksLeft_-- <= 0)
            return leave();
        return randomAction();
    }

    // Back towards the main window: the ships menu shows itself again when it
    // is closed, so the way back is its "Zurück" button where a window has one.
    std::string leave() const {
        for (const auto& c : window_["controls"])
            if (c["kind"] == "button" && c["text"] == "Zurück" && c.value("enabled", true))
                return click(c["id"].get<int>());
        return "close";
    }

    static std::string click(int id) { return "click " + std::to_string(id); }

    std::string inMainWindow() {
        inDialog_ = false;
        if (!started_) {
            started_ = true;
            return click(main_menu::kNew);
        }
        if (yearEnding_) {
            yearEnding_ = false;
            ++yearsPlayed_;
            commandsThisYear_ = 0;
            return "state";
        }
        if (restart_ == Restart::Save) {
            restart_ = Restart::Load;
            std::filesystem::path chronicle = file_;
            std::filesystem::remove(chronicle.replace_extension(".chronik"));
            return click(main_menu::kLoad);
        }
        if (restart_ == Restart::Load) {
            restart_ = Restart::None;
            historyFrom_ = yearsPlayed_;
        }
        if (yearsPlayed_ % kYearsPerChronicle == 0 && historyFrom_ != yearsPlayed_ &&
            yearsPlayed_ < years_) {
            restart_ = Restart::Save;
            return click(main_menu::kSave);
        }
        if (yearsPlayed_ >= years_)
            return {};
        if (visitsLeft_ > 0) {
            --visitsLeft_;
            inDialog_ = true;
            clicksLeft_ = pick(1, 14);
            constexpr int kActions[] = {main_window::kTrade, main_window::kWar,
                                        main_window::kDonations};
            return click(kActions[pick(0, 2)]);
        }
        yearEnding_ = true;
        visitsLeft_ = pick(0, 3);
        return click(main_window::kEndOfYear);
    }

    std::string firstEnabledButton() const {
        for (const auto& c : window_["controls"])
            if (c["kind"] == "button" && c.value("enabled", true))
                return click(c["id"].get<int>());
        return "close";
    }

    std::string randomAction() {
        std::vector<std::string> choices;
        for (const auto& c : window_["controls"]) {
            if (!c.value("enabled", true))
                continue;
            const std::string kind = c["kind"];
            const int id = c["id"];
            if (kind == "button" || kind == "radio")
                choices.push_back(click(id));
            else if (kind == "edit" && id == keypad::kAmountField)
                for (int i = 0; i < 4; ++i) // typing is as likely as a few clicks
                    choices.push_back("type " + std::to_string(id) + " " + randomAmount());
        }
        if (choices.empty())
            return "close";
        ++actions_;
        return choices[static_cast<std::size_t>(pick(0, static_cast<int>(choices.size()) - 1))];
    }

    std::string randomAmount() {
        static const char* const odd[] = {"",    "0",     "-5",         "$FF",     "abc",
                                          "1 2", "Error", "2147483647", "99999999"};
        switch (pick(0, 3)) {
        case 0:
            return odd[pick(0, 8)];
        case 1:
            return std::to_string(pick(1, 10));
        case 2:
            return std::to_string(pick(1, 1000));
        default:
            return std::to_string(pick(1, 1000000));
        }
    }

    void checkYearEnd(const json& s) {
        ++statesChecked_;
        const std::string when = "after year end " + std::to_string(yearsPlayed_);
        for (const char* field : {"soldiersAtWar", "ridersAtWar", "privateerShips",
                                  "clientDonations", "buildingDonations", "nobleBribes"})
            EXPECT_EQ(s[field], 0) << field << " " << when;
        for (const auto& n : s["tradeShips"])
            EXPECT_EQ(n, 0) << "tradeShips " << when;
        EXPECT_EQ(s["rankTitle"], titleForRank(s["rankIndex"].get<int>())) << when;
        EXPECT_EQ(s["pricesStale"], true) << when;
        const json& history = s["history"];
        ASSERT_EQ(history.size(), static_cast<std::size_t>(yearsPlayed_ - historyFrom_)) << when;
        const json& last = history.back();
        for (const char* field : {"rankTitle", "money", "land", "slaves", "ships", "soldiers",
                                  "riders", "popularity", "nobleStanding"})
            EXPECT_EQ(last[field], s[field]) << "history " << field << " " << when;
        // The year the last year end closed is the one before the state's; the
        // count runs 1 v.Chr., 0 v.Chr., 1 n.Chr.
        const int closed = last["year"].get<int>() * (last["afterChrist"] ? 1 : -1);
        const int now = s["year"].get<int>() * (s["afterChrist"] ? 1 : -1);
        EXPECT_EQ(now - closed, 1) << when;
    }

    std::string textOf(int id) const {
        for (const auto& c : window_["controls"])
            if (c["id"] == id)
                return c["text"];
        return {};
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    long years_;
    std::mt19937 random_;
    json window_;
    std::string last_;
    bool started_ = false;
    bool yearEnding_ = false;
    bool inDialog_ = false;
    int visitsLeft_ = 0;
    int clicksLeft_ = 0;
    long yearsPlayed_ = 0;
    long statesChecked_ = 0;
    long actions_ = 0;
    long commandsThisYear_ = 0;
    static constexpr long kMaxCommandsPerYear = 2000;
    static constexpr long kYearsPerChronicle = 100;
    enum class Restart { None, Save, Load };
    std::filesystem::path file_;
    Restart restart_ = Restart::None;
    long historyFrom_ = 0; // the year count the chronicle starts at
};

// The driver's standard input: asks the player for a line whenever it runs dry.
class CommandSource final : public std::streambuf {
  public:
    explicit CommandSource(RandomPlayer& player) : player_(player) {}

  protected:
    int_type underflow() override {
        const auto line = player_.next();
        if (!line)
            return traits_type::eof();
        buffer_ = *line + "\n";
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
        return traits_type::to_int_type(buffer_.front());
    }

  private:
    RandomPlayer& player_;
    std::string buffer_;
};

// The driver's standard output: hands every finished line to the player.
class LineSink final : public std::streambuf {
  public:
    explicit LineSink(RandomPlayer& player) : player_(player) {}

  protected:
    int_type overflow(int_type c) override {
        if (c == '\n') {
            player_.observe(line_);
            line_.clear();
        } else if (c != traits_type::eof()) {
            line_.push_back(static_cast<char>(c));
        }
        return c;
    }

  private:
    RandomPlayer& player_;
    std::string line_;
};

TEST(Soak, YearsOfRandomPlayKeepTheYearEndInvariants) {
    const long years = fromEnvironment("MARVOLA_SOAK_YEARS", 10000);
    const auto seed = static_cast<unsigned>(fromEnvironment("MARVOLA_SOAK_SEED", 1));
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("marvola-soak-" + std::to_string(::getpid()) + ".sav");
    RandomPlayer player(years, seed, file);
    CommandSource source(player);
    LineSink sink(player);
    std::istream in(&source);
    std::ostream out(&sink);
    TickingClock clock;
    Random random(clock);
    const int status = script::runScript(in, out, random);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(player.yearsPlayed(), years) << "seed " << seed;
    EXPECT_EQ(player.statesChecked(), years) << "seed " << seed;
    EXPECT_GT(player.actions(), years) << "the player hardly acted";
    std::filesystem::remove(file);
    std::filesystem::remove(std::filesystem::path(file).replace_extension(".chronik"));
}

} // namespace
} // namespace marvola::faults
