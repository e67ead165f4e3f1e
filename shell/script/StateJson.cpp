// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/script/StateJson.h"

#include "persist/HistoryJson.h"

#include <optional>

namespace marvola::script {

namespace {

using Json = nlohmann::ordered_json;

template <typename T> Json valueOf(const T& value) {
    return value;
}
// Partial ordering picks this overload for an optional field; an empty one becomes null, so its
// key is still written.
template <typename T> Json valueOf(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}

} // namespace

Json stateToJson(const GameState& s, const History& history) {
    Json j;
// The field list expands this once per field, so a field added there appears here too; the
// variadic tail swallows further arguments.
#define MARVOLA_WRITE(type, name, initial, ...) j[#name] = valueOf(s.name);
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_WRITE, MARVOLA_WRITE)
#undef MARVOLA_WRITE
    auto years = Json::array();
    for (const HistoryRecord& r : history.records())
        years.push_back(persist::historyRecordToJson(r, false));
    // Set last, because ordered_json keeps the order of insertion.
    j["history"] = std::move(years);
    return j;
}

} // namespace marvola::script
