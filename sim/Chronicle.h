// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/Reports.h"

namespace marvola {

inline constexpr int kChronicleYears = 49;

// What happened in Rome in a year v.Chr. Line breaks inside the texts are
// CR LF. `second` continues the page in a second field and is empty for most
// years.
struct ChronicleEntry {
    int16_t year;
    std::string_view first;
    std::string_view second;
};

// Ordered from 201 down to 101 v.Chr.
extern const std::array<ChronicleEntry, kChronicleYears> chronicleTexts;

// The entry for a year v.Chr., if the chronicle has one.
const ChronicleEntry* chronicleEntryFor(int16_t year);

// The chronicle page of a year, given the enemy as `updateEnemy` set it.
ChronicleReport chronicleFor(int16_t year, bool afterChrist,
                             const std::optional<std::string>& enemy);

} // namespace marvola
