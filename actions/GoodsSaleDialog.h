// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"
#include "sim/GameState.h"

#include <array>

namespace marvola {

// "VERKAUF": sells the eight goods, one at a time or all at once, at this
// year's prices as they are shown.
class GoodsSaleDialog final : public KeypadDialog {
  public:
    static constexpr int kAllGoods = kGoodsCount;
    static constexpr int kFieldCapacity = 10;

    GoodsSaleDialog();

    int currentGood = Getreide; // a good index, or kAllGoods
    int32_t money = 0;
    std::array<int32_t, kGoodsCount> stocks{};
    std::array<double, kGoodsCount> salePrices{};

    void setUp(ui::DialogView& view) override;

  private:
    // Shows stocks and prices, and takes the prices as shown for every sale.
    void showMarket(ui::DialogView& view);
    void chooseGood(int good, ui::DialogView& view);
    void sell(ui::DialogView& view);
};

} // namespace marvola
