// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sim/GameState.h"

namespace marvola {

// Rome's enemy over a run of years v.Chr. (`from` down to `to`). Every text
// ends with a full stop so that it completes the war line of the chronicle.
struct WarPeriod {
    int16_t from;
    int16_t to;
    std::string_view enemy;
};

inline constexpr std::array<WarPeriod, 19> warCalendar{{
    {202, 201, "Karthago."},
    {200, 196, "Philipp 5. von Makedonien."},
    {192, 189, "Antiochius 3. von Syrien."},
    {171, 168, "Perseus von Makedonien."},
    {149, 149, "Karthago."},
    {148, 148, "Karthago und Makedonien."},
    {147, 146, "Karthago und Griechenland."},
    {145, 133, "Spanien."},
    {113, 113, "Kimbern und Teutonen."},
    {112, 105, "Kimbern, Teutonen und Jugurtha von Mauretanien."},
    {104, 102, "Kimbern und Teutonen."},
    {101, 101, "Kimbern."},
    {90, 89, "die Bundesgenossen."},
    {88, 88, "die Bundesgenossen und Vithradtes von Pontus."},
    {87, 85, "Vithradtes von Pontus."},
    {83, 81, "Vithradtes von Pontus."},
    {74, 66, "Vithradtes von Pontus und die Seeräuber."},
    {65, 64, "Vithradtes von Pontus."},
    {58, 51, "Gallien."},
}};

// Rome's enemy in a year; none means peace, as in every year n.Chr.
std::optional<std::string_view> enemyForYear(int16_t year, bool afterChrist);

// Sets `enemyName` from `year` and `afterChrist`; the year turn calls it for
// the new year and the loader after reading a game.
void updateEnemy(GameState& state);

} // namespace marvola
