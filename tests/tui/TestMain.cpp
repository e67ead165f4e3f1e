// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowAlone.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The terminal's tests; started with MARVOLA_TEST_WINDOW set, this program
// runs none of them but is the one window they read in tmux.
int main(int argc, char** argv) {
    if (const char* name = std::getenv(marvola::tui::testing::kWindowAloneVariable))
        return marvola::tui::testing::showWindowAlone(name);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
