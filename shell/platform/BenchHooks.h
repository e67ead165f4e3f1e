// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace marvola {

// Marks the moment a front end has put its first frame on the screen. A build
// made for the start-up benchmarks (MARVOLA_BENCH_HOOKS) ends the process here
// when MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME is set, so that a timer around the
// whole process measures start to first frame; every other build does nothing.
#ifdef MARVOLA_BENCH_HOOKS
void benchFirstFrameDrawn();
#else
inline void benchFirstFrameDrawn() {}
#endif

} // namespace marvola
