// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/Marked.h"

namespace marvola {

inline constexpr int kGoodsCount = 8;
inline constexpr int kPortCount = 7;

// Index into goods and prices.
enum Good : int {
    Getreide = 0,
    Datteln,
    Silber,
    Gold,
    Leinen,
    Teppiche,
    Papyrus,
    Elfenbein,
};

// Index into tradeShips; ships to port i bring good i + 1.
enum Port : int {
    Antiochia = 0,
    Massilia,
    Salonae,
    NovaKarthago,
    Byzantium,
    Alexandria,
    Karthago,
};

struct GoodInfo {
    std::string_view name;
    std::string_view unit; // as shown after a quantity, with its leading blank
};
inline constexpr std::array<GoodInfo, kGoodsCount> kGoods{{
    {N_("Getreide"), N_(" Scheffel")},
    {N_("Datteln"), N_(" Pfund")},
    {N_("Silber"), N_(" Pfund")},
    {N_("Gold"), N_(" Pfund")},
    {N_("Leinen"), N_(" Fuß")},
    {N_("Teppiche"), N_(" Fuß")},
    {N_("Papyrus"), N_(" Fuß")},
    {N_("Elfenbein"), N_(" Stück")},
}};

inline constexpr std::array<std::string_view, kPortCount> kPortNames{
    N_("Antiochia"), N_("Massilia"),   N_("Salonae"), N_("Nova Karthago"),
    N_("Byzantium"), N_("Alexandria"), N_("Karthago")};

// The table below takes a type with a comma in it by a name of its own.
using PortCounts = std::array<int32_t, kPortCount>;
using GoodsCounts = std::array<int32_t, kGoodsCount>;
using Prices = std::array<double, kGoodsCount>;

// Every field of the game, in the order the script driver's state names them,
// as one table from which the state, each year end's record, the chronicle's
// lines and the state answer are made:
//     FIELD(type, name, initial value)
//     RECORDED(type, name, initial value, column): the record of each year end
//         keeps it too, as the column-th field (from 0) of the chronicle's line.
// A new field is one line here. A new RECORDED one takes the next column; the
// chronicles written before it lack it, which the reader refuses as damaged, so
// it comes with a new chronicle version. The saved game has its own fixed lines
// and does not follow this table.
// clang-format off
#define MARVOLA_GAME_STATE_FIELDS(FIELD, RECORDED)                                      \
    FIELD(   uint8_t,                    marriageDelay,     0)                          \
    FIELD(   bool,                       gameDirty,         false)                      \
    FIELD(   std::string,                playerName,        {})                         \
    RECORDED(std::string,                rankTitle,         " Römer ",               2) \
    RECORDED(int16_t,                    year,              202,                     0) \
    FIELD(   int16_t,                    rankIndex,         0)                          \
    RECORDED(bool,                       afterChrist,       false,                   1) \
    FIELD(   std::optional<std::string>, enemyName,         std::string(N_("Karthago")))\
    RECORDED(int32_t,                    money,             0,                       3) \
    RECORDED(int32_t,                    land,              0,                       4) \
    RECORDED(int32_t,                    slaves,            0,                       5) \
    RECORDED(int32_t,                    ships,             0,                       6) \
    RECORDED(int32_t,                    soldiers,          0,                       7) \
    RECORDED(int32_t,                    riders,            0,                       8) \
    RECORDED(int32_t,                    soldiersAtWar,     0,                      14) \
    RECORDED(int32_t,                    ridersAtWar,       0,                      15) \
    RECORDED(PortCounts,                 tradeShips,        {},                     12) \
    RECORDED(int32_t,                    privateerShips,    0,                      13) \
    RECORDED(GoodsCounts,                goods,             {},                     11) \
    FIELD(   int32_t,                    clientDonations,   0)                          \
    FIELD(   int32_t,                    buildingDonations, 0)                          \
    FIELD(   int32_t,                    nobleBribes,       0)                          \
    RECORDED(double,                     popularity,        0.0,                     9) \
    RECORDED(double,                     nobleStanding,     0.0,                    10) \
    FIELD(   bool,                       pricesStale,       true)                       \
    /* Empty until the market first drew its prices in this run. */                     \
    FIELD(   std::optional<Prices>,      prices,            std::nullopt)
// clang-format on

// For a use of the table that leaves one kind of field out.
#define MARVOLA_NO_FIELD(...)

// The one record of the running game. Texts are UTF-8.
struct GameState {
#define MARVOLA_DECLARE(type, name, initial, ...) type name = initial;
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_DECLARE, MARVOLA_DECLARE)
#undef MARVOLA_DECLARE

    // Everything but the name, the dirty flag and the prices goes back to the
    // values of a newly inherited estate.
    void resetForNewGame(std::string_view name);

    // Sum of the seven trade ship counts.
    int32_t tradeShipsTotal() const;

    // "202 v.Chr " and the like.
    std::string yearLabel() const;
};

// The label of any year, as `GameState::yearLabel` gives it for the current one.
std::string yearLabelOf(int16_t year, bool afterChrist);

} // namespace marvola
