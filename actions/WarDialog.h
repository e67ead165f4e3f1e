// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"

#include <optional>
#include <string>

namespace marvola {

enum class Troop { Soldiers, Riders };

// The troops an entry sends: the entry without its sign, at most all at home.
int32_t troopsToSend(int32_t entry, int32_t atHome);

// "KRIEGFUEHREN": picks soldiers and riders for this year's war. The numbers
// chosen live in the two labels until "Krieg führen" takes them.
class WarDialog final : public KeypadDialog {
  public:
    WarDialog();

    int32_t soldiers = 0;
    int32_t riders = 0;
    std::optional<std::string> enemyName;
    Troop selectedTroop = Troop::Soldiers;
    int32_t sentSoldiers = 0;
    int32_t sentRiders = 0;

    void setUp(ui::DialogView& view) override;

  private:
    void chooseTroop(Troop troop, ui::DialogView& view);
    void takeEntry(ui::DialogView& view);
    void goToWar(ui::DialogView& view);
};

} // namespace marvola
