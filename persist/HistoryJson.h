// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <nlohmann/json.hpp>

#include "sim/GameState.h"
#include "sim/History.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace marvola::persist {

// A record as the chronicle file and the script driver's state name its
// fields; the report texts only where asked for.
nlohmann::ordered_json historyRecordToJson(const HistoryRecord& record, bool withReports);

// The chronicle file's lines, each with its LF. The header is padded with
// blanks to a fixed width where it fits, so that a save can add records at the
// end and then count them in a header of the same length, without writing the
// records before again.
inline constexpr std::size_t kHistoryHeaderWidth = 256;
std::string historyHeaderLine(std::string_view playerName, const GameState& game,
                              std::size_t records);
std::string historyRecordLine(const HistoryRecord& record);

// The name as the saved game gives it back: in the code page, cut, without
// controls.
std::string nameAsSaved(const GameState& state);

} // namespace marvola::persist
