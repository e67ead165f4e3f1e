// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace marvola {

// What a trade voyage takes from home: per ship 200 slaves, 50 soldiers and
// 10000 Scheffel Getreide.
struct TradeFleet {
    int32_t ships = 0;
    int32_t slaves = 0;
    int32_t soldiers = 0;
    int32_t grain = 0;
};
inline constexpr int64_t kTradeSlavesPerShip = 200;
inline constexpr int64_t kTradeSoldiersPerShip = 50;
inline constexpr int64_t kGrainPerShip = 10000;

// Whether home can spare ships, crews and grain for so many ships; the needs
// are compared in 64 bits, so a huge order never wraps into an affordable one.
bool canEquip(const TradeFleet& home, int64_t ships);
// Takes ships, crews and grain from home.
void equip(TradeFleet& home, int64_t ships);

// What a privateer voyage takes: per ship 200 slaves and 200 soldiers.
struct PrivateerFleet {
    int32_t soldiers = 0;
    int32_t ships = 0;
    int32_t slaves = 0;
    int32_t privateerShips = 0;
};
inline constexpr int64_t kPrivateerCrewPerShip = 200;

// Sends the ships out if home can crew them; returns whether it did.
bool sendPrivateers(PrivateerFleet& fleet, int64_t ships);

} // namespace marvola
