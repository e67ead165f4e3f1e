// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"
#include "sim/GameState.h"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace marvola {

// "HANDELSSCHIFFESENDEN": sends ships with crews and grain to one port at a
// time; the ships sent collect per port until the dialog ends.
class TradeShipsDialog final : public KeypadDialog {
  public:
    TradeShipsDialog();

    std::optional<int> selectedPort;
    int32_t ships = 0;
    int32_t slaves = 0;
    int32_t soldiers = 0;
    int32_t grain = 0;
    std::array<int32_t, kPortCount> shipsSentTo{};
    // The map picture, which "Karte" would show.
    std::function<void()> showMap;

    void setUp(ui::DialogView& view) override;
    virtual void showDestination(std::string_view text, ui::DialogView& view);

  private:
    void send(ui::DialogView& view);
};

} // namespace marvola
