// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/BenchHooks.h"

#ifdef MARVOLA_BENCH_HOOKS
#include <cstdio>
#include <cstdlib>

namespace marvola {

void benchFirstFrameDrawn() {
    if (std::getenv("MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME") == nullptr)
        return;
    // No clean-up: the bare programs the start is compared with end the same way.
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace marvola
#endif
