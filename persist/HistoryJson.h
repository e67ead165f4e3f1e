#pragma once
#include <nlohmann/json.hpp>

#include "sim/History.h"

namespace marvola::persist {

// A record as the chronicle file and the script driver's state name its
// fields; the report texts only where asked for.
nlohmann::ordered_json historyRecordToJson(const HistoryRecord& record, bool withReports);

} // namespace marvola::persist
