#include "shell/script/StateJson.h"

#include "persist/HistoryJson.h"

namespace marvola::script {

nlohmann::ordered_json stateToJson(const GameState& s, const History& history) {
    nlohmann::ordered_json j;
    j["marriageDelay"] = s.marriageDelay;
    j["gameDirty"] = s.gameDirty;
    j["playerName"] = s.playerName;
    j["rankTitle"] = s.rankTitle;
    j["year"] = s.year;
    j["rankIndex"] = s.rankIndex;
    j["afterChrist"] = s.afterChrist;
    j["enemyName"] = s.enemyName ? nlohmann::ordered_json(*s.enemyName) : nullptr;
    j["money"] = s.money;
    j["land"] = s.land;
    j["slaves"] = s.slaves;
    j["ships"] = s.ships;
    j["soldiers"] = s.soldiers;
    j["riders"] = s.riders;
    j["soldiersAtWar"] = s.soldiersAtWar;
    j["ridersAtWar"] = s.ridersAtWar;
    j["tradeShips"] = s.tradeShips;
    j["privateerShips"] = s.privateerShips;
    j["goods"] = s.goods;
    j["clientDonations"] = s.clientDonations;
    j["buildingDonations"] = s.buildingDonations;
    j["nobleBribes"] = s.nobleBribes;
    j["popularity"] = s.popularity;
    j["nobleStanding"] = s.nobleStanding;
    j["pricesStale"] = s.pricesStale;
    j["prices"] = s.prices ? nlohmann::ordered_json(*s.prices) : nullptr;
    auto years = nlohmann::ordered_json::array();
    for (const HistoryRecord& r : history.records())
        years.push_back(persist::historyRecordToJson(r, false));
    j["history"] = std::move(years);
    return j;
}

} // namespace marvola::script
