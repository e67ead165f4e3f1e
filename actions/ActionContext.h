// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/GameState.h"
#include "sim/Random.h"
#include "ui/DialogServices.h"

#include <functional>

namespace marvola {

// What every action launcher works with: the one game state, the window
// services, the generator, the main window's refresh, which the launchers call
// after their dialogs have closed, and the map picture, whose window lives
// above the actions.
struct ActionContext {
    GameState& state;
    ui::DialogServices& services;
    Random& random;
    std::function<void()> refreshMainWindow;
    std::function<void()> showMap;
};

} // namespace marvola
