// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"

namespace marvola {

// "KSCHIFFESENDEN": sends one fleet privateering, or none if home cannot crew it;
// either way "Senden" closes the dialog without a word.
class PrivateersDialog final : public KeypadDialog {
  public:
    PrivateersDialog();

    int32_t soldiers = 0;
    int32_t ships = 0;
    int32_t slaves = 0;
    int32_t privateerShips = 0;
};

} // namespace marvola
