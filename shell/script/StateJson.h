#pragma once
#include "sim/GameState.h"

#include <nlohmann/json.hpp>

namespace marvola::script {

// Every field of the game state under its own name, in declaration order.
nlohmann::ordered_json stateToJson(const GameState& state);

} // namespace marvola::script
