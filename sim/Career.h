// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/GameState.h"
#include "sim/Marked.h"
#include "sim/Reports.h"

namespace marvola {

inline constexpr int kRankCount = 17;

// Every title carries one blank on either side; the main window puts it right
// in front of the player's name.
inline constexpr std::array<std::string_view, kRankCount> rankTitles{
    N_(" Römer "),  N_(" Zenturio "), N_(" Diplomat "),   N_(" Legat "),       N_(" Patrizier "),
    N_(" Ritter "), N_(" Präfekt "),  N_(" Prokurator "), N_(" Volkstribun "), N_(" Pontifex "),
    N_(" Zensor "), N_(" Senator "),  N_(" Quästor "),    N_(" Ädil "),        N_(" Prätor "),
    N_(" Konsul "), N_(" Imperator ")};

// What the estate must exceed (strictly) to rise from one rank to the next;
// a missing bound is not looked at.
struct PromotionRule {
    int32_t money = 0;
    std::optional<int32_t> soldiers;
    std::optional<int32_t> riders;
    std::optional<int32_t> land;
    std::optional<double> popularity;
    std::optional<double> nobleStanding;
    std::optional<int32_t> ships;
};

// Row i leads from rank i to rank i + 1.
inline constexpr std::array<PromotionRule, kRankCount - 1> promotionRules{{
    {0, 400, {}, {}, {}, {}, {}},
    {1000000, 1000, {}, {}, {}, {}, {}},
    {50000000, 1500, 50, {}, {}, {}, {}},
    {100000000, 2000, 150, {}, {}, 10.0, {}},
    {150000000, 5000, 800, {}, {}, 20.0, {}},
    {170000000, 5000, 1000, {}, 10.0, {}, {}},
    {200000000, 8000, 1500, {}, 20.0, 30.0, 50},
    {200000000, 10000, 2000, {}, 50.0, 40.0, 50},
    {250000000, 12000, 2500, 50000, 50.0, 50.0, 80},
    {300000000, 15000, 4000, 100000, 60.0, 50.0, 90},
    {310000000, 20000, 4000, 200000, 60.0, 60.0, 100},
    {350000000, 40000, 5000, 500000, 70.0, 60.0, 120},
    {400000000, 45000, 6500, 600000, 70.0, 70.0, 170},
    {500000000, 50000, 8000, 700000, 80.0, 80.0, 200},
    {600000000, 100000, 20000, 1000000, 100.0, 100.0, 500},
    {1000000000, 1000000, 50000, 10000000, 120.0, 120.0, 1000},
}};

// The title of a rank; empty for an index outside 0..16.
std::string titleForRank(int index);

// The yearly promotion check: rises by one rank when the estate exceeds every
// bound of the current rank's row, and returns the report of the promotion
// dialog; nothing changes and nothing is returned otherwise.
std::optional<PromotionReport> checkPromotion(GameState& state);

// The description of an office in the information dialog, in two parts that
// fill two text fields. Both are empty for a rank without a description
// (and for an index outside 0..16); `second` is empty where one part suffices.
struct RankInfoTexts {
    std::string_view first;
    std::string_view second;
};
RankInfoTexts rankInfoTexts(int index);

} // namespace marvola
