// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <nlohmann/json.hpp>

namespace marvola::web {

// The page's own texts (web/page.js), German as the page writes them, each
// with the text the page shows in the game's language; empty in German,
// where the page keeps its own.
nlohmann::ordered_json pageTexts();

} // namespace marvola::web
