// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ScriptedServices.h"
#include "actions/ActionContext.h"
#include "sim/GameState.h"
#include "sim/Random.h"

#include <gtest/gtest.h>

namespace marvola::testing {

class SetClock final : public Clock {
  public:
    int32_t now = 4321000;
    int32_t hundredthsSinceMidnight() const override { return now; }
};

// A game state, the scripted services and a generator behind one context; the
// main window's refreshes and the maps shown are counted.
class ActionTest : public ::testing::Test {
  protected:
    SetClock clock;
    Random random{clock};
    GameState state;
    ScriptedServices ui;
    int refreshes = 0;
    int mapsShown = 0;
    ActionContext ctx{state, ui, random, [this] { ++refreshes; }, [this] { ++mapsShown; }};

    void TearDown() override { EXPECT_TRUE(ui.done()) << "steps left over"; }
};

} // namespace marvola::testing
