#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    {"Getreide", " Scheffel"},
    {"Datteln", " Pfund"},
    {"Silber", " Pfund"},
    {"Gold", " Pfund"},
    {"Leinen", " Fuß"},
    {"Teppiche", " Fuß"},
    {"Papyrus", " Fuß"},
    {"Elfenbein", " Stück"},
}};

inline constexpr std::array<std::string_view, kPortCount> kPortNames{
    "Antiochia", "Massilia", "Salonae", "Nova Karthago", "Byzantium", "Alexandria", "Karthago"};

// The one record of the running game. Texts are UTF-8.
struct GameState {
    uint8_t marriageDelay = 0;
    bool gameDirty = false;
    std::string playerName;
    std::string rankTitle = " Römer ";
    int16_t year = 202;
    int16_t rankIndex = 0;
    bool afterChrist = false;
    std::optional<std::string> enemyName = std::string("Karthago");
    int32_t money = 0;
    int32_t land = 0;
    int32_t slaves = 0;
    int32_t ships = 0;
    int32_t soldiers = 0;
    int32_t riders = 0;
    int32_t soldiersAtWar = 0;
    int32_t ridersAtWar = 0;
    std::array<int32_t, kPortCount> tradeShips{};
    int32_t privateerShips = 0;
    std::array<int32_t, kGoodsCount> goods{};
    int32_t clientDonations = 0;
    int32_t buildingDonations = 0;
    int32_t nobleBribes = 0;
    double popularity = 0.0;
    double nobleStanding = 0.0;
    bool pricesStale = true;
    // Empty until the market first drew its prices in this run.
    std::optional<std::array<double, kGoodsCount>> prices;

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
