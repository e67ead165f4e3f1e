// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/KeypadIds.h"

#include <string_view>

// The gifts to clients, public buildings and the nobility; "Alles" and
// "Zurück" are the keypad's own.
namespace marvola::ids::donations {
inline constexpr std::string_view kName = "ABGABEN";
inline constexpr int kRecipientGroup = 106;
inline constexpr int kClientsRadio = 103;
inline constexpr int kBuildingsRadio = 104;
inline constexpr int kNobilityRadio = 105;
inline constexpr int kDonate = keypad::kAction;
} // namespace marvola::ids::donations
