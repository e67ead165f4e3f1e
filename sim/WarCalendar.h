// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sim/GameState.h"
#include "sim/Marked.h"

namespace marvola {

// Rome's enemy over a run of years v.Chr. (`from` down to `to`). Every text
// ends with a full stop so that it completes the war line of the chronicle.
struct WarPeriod {
    int16_t from;
    int16_t to;
    std::string_view enemy;
};

inline constexpr std::array<WarPeriod, 19> warCalendar{{
    {202, 201, N_("Karthago.")},
    {200, 196, N_("Philipp 5. von Makedonien.")},
    {192, 189, N_("Antiochius 3. von Syrien.")},
    {171, 168, N_("Perseus von Makedonien.")},
    {149, 149, N_("Karthago.")},
    {148, 148, N_("Karthago und Makedonien.")},
    {147, 146, N_("Karthago und Griechenland.")},
    {145, 133, N_("Spanien.")},
    {113, 113, N_("Kimbern und Teutonen.")},
    {112, 105, N_("Kimbern, Teutonen und Jugurtha von Mauretanien.")},
    {104, 102, N_("Kimbern und Teutonen.")},
    {101, 101, N_("Kimbern.")},
    {90, 89, N_("die Bundesgenossen.")},
    {88, 88, N_("die Bundesgenossen und Vithradtes von Pontus.")},
    {87, 85, N_("Vithradtes von Pontus.")},
    {83, 81, N_("Vithradtes von Pontus.")},
    {74, 66, N_("Vithradtes von Pontus und die Seeräuber.")},
    {65, 64, N_("Vithradtes von Pontus.")},
    {58, 51, N_("Gallien.")},
}};

// Rome's enemy in a year; none means peace, as in every year n.Chr.
std::optional<std::string_view> enemyForYear(int16_t year, bool afterChrist);

// Sets `enemyName` from `year` and `afterChrist`; the year turn calls it for
// the new year and the loader after reading a game.
void updateEnemy(GameState& state);

} // namespace marvola
