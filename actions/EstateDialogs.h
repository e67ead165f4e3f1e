// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/SoldiersDialog.h"

namespace marvola {

// "SKLAVENKAUF1": slaves at 64 Sesterzen, sold back at the same price.
class SlavesDialog final : public SoldiersDialog {
  public:
    SlavesDialog();
    int32_t stock = 0;
};

// "LANDKAUF": land at 40 Sesterzen the Morgen.
class LandDialog final : public SoldiersDialog {
  public:
    LandDialog();
    int32_t stock = 0;
};

// "SCHIFFEKAUF": ships at 1000000 Sesterzen.
class ShipsDialog final : public SoldiersDialog {
  public:
    ShipsDialog();
    int32_t stock = 0;
};

} // namespace marvola
