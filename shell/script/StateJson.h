// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/GameState.h"
#include "sim/History.h"

#include <nlohmann/json.hpp>

namespace marvola::script {

// Every field of the game state under its own name, in declaration order,
// then `history`: one object per year end, oldest first, its fields named as
// in the chronicle file, without the report texts.
nlohmann::ordered_json stateToJson(const GameState& state, const History& history);

} // namespace marvola::script
