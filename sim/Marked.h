// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a German text of the rules for the catalogs (po/update-pot). The rules
// keep, compare and save the German text itself; the front ends show it in the
// game's language where it reaches a window. The same macro as ui/Translate.h's,
// which the rules cannot include.
#ifndef N_
#define N_(text) text
#endif
