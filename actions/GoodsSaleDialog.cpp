// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/GoodsSaleDialog.h"

#include "actions/Deals.h"
#include "actions/Market.h"
#include "resources/TradeIds.h"

#include <fmt/format.h>

namespace marvola {

using namespace ids::goods_sale;
using ids::keypad::kAll;
using ids::keypad::kAmountField;

namespace {

struct GoodControls {
    int radio;
    int stock;
    int price;
    std::string_view question;
    std::string_view empty;
    std::string_view tooMany;
    std::string_view sold;
};

constexpr std::array<GoodControls, kGoodsCount> kRows{{
    {kGetreideRadio, kGetreideStock, kGetreidePrice, "Wieviel Getreide wollen Sie verkaufen ?",
     "Ihr Getreidespeicher ist leer!", "Soviel Getreide besitzen Sie nicht!", "Getreide verkauft!"},
    {kDattelnRadio, kDattelnStock, kDattelnPrice, "Wieviel Datteln wollen Sie verkaufen ?",
     "Ihr Dattelnlager ist leer!", "Soviel Datteln besitzen Sie nicht!", "Datteln verkauft!"},
    {kSilberRadio, kSilberStock, kSilberPrice, "Wieviel Silber wollen Sie verkaufen ?",
     "Ihr Silberlager ist leer!", "Soviel Silber besitzen Sie nicht!", "Silber verkauft!"},
    {kGoldRadio, kGoldStock, kGoldPrice, "Wieviel Gold wollen Sie verkaufen ?",
     "Ihr Goldlager ist leer!", "Soviel Gold besitzen Sie nicht!", "Gold verkauft!"},
    {kLeinenRadio, kLeinenStock, kLeinenPrice, "Wieviel Leinen wollen Sie verkaufen ?",
     "Ihr Leinenlager ist leer!", "Soviel Leinen besitzen Sie nicht!", "Leinen verkauft!"},
    {kTeppicheRadio, kTeppicheStock, kTeppichePrice, "Wieviel Teppiche wollen Sie verkaufen ?",
     "Ihr Teppichlager ist leer!", "Soviele Teppiche besitzen Sie nicht!", "Teppiche verkauft!"},
    {kPapyrusRadio, kPapyrusStock, kPapyrusPrice, "Wieviel Papyrus wollen Sie verkaufen ?",
     "Ihr Papyruslager ist leer!", "Soviel Papyrus besitzen Sie nicht!", "Papyrus verkauft!"},
    {kElfenbeinRadio, kElfenbeinStock, kElfenbeinPrice, "Wieviel Elfenbein wollen Sie verkaufen ?",
     "Ihr Elfenbeinlager ist leer!", "Soviel Elfenbein besitzen Sie nicht!", "Elfenbein verkauft!"},
}};

} // namespace

GoodsSaleDialog::GoodsSaleDialog() : KeypadDialog(kName) {
    for (int good = 0; good < kGoodsCount; ++good)
        on(kRows[static_cast<std::size_t>(good)].radio,
           [this, good](ui::DialogView& view) { chooseGood(good, view); });
    on(kAllGoodsRadio, [this](ui::DialogView& view) {
        resetKeypad(view);
        view.setText(kStatus, "");
        currentGood = kAllGoods;
        view.setText(kAmountField, "Einfach alles!");
        view.setText(kQuestion, "Sie verkaufen alles !");
    });
    on(kAll, [this](ui::DialogView& view) {
        if (currentGood == kAllGoods)
            view.setText(kAmountField, "A L L E S    ");
        else
            view.setText(kAmountField,
                         std::to_string(stocks[static_cast<std::size_t>(currentGood)]));
    });
    on(kSell, [this](ui::DialogView& view) { sell(view); });
    endsWith(kBack);
}

void GoodsSaleDialog::setUp(ui::DialogView& view) {
    showMarket(view);
    // A sale right after opening sells the current good, so the question and the
    // radio button name it from the start.
    const auto& row = kRows[static_cast<std::size_t>(currentGood % kGoodsCount)];
    view.setText(kQuestion, row.question);
    view.setChecked(row.radio, true);
}

void GoodsSaleDialog::showMarket(ui::DialogView& view) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        view.setText(kRows[i].stock, fmt::format("{}{}", stocks[i], kGoods[i].unit));
        const ShownPrice shown = showPrice(static_cast<int>(i), salePrices[i]);
        view.setText(kRows[i].price, shown.text);
        salePrices[i] = shown.value;
    }
}

void GoodsSaleDialog::chooseGood(int good, ui::DialogView& view) {
    currentGood = good;
    resetKeypad(view);
    view.setText(kStatus, "");
    view.setText(kQuestion, kRows[static_cast<std::size_t>(good)].question);
}

void GoodsSaleDialog::sell(ui::DialogView& view) {
    if (currentGood == kAllGoods) {
        if (!sellAllGoods(money, stocks, salePrices))
            view.setText(kStatus, kTreasuryFull);
    } else {
        const auto i = static_cast<std::size_t>(currentGood);
        const int32_t amount = readField(view, kFieldCapacity).value;
        switch (sellGood(money, stocks[i], amount, salePrices[i])) {
        case SaleResult::NotPositive:
            view.setText(kStatus, kRows[i].empty);
            break;
        case SaleResult::MoreThanStock:
            view.setText(kStatus, kRows[i].tooMany);
            break;
        case SaleResult::TreasuryFull:
            view.setText(kStatus, kTreasuryFull);
            break;
        case SaleResult::Sold:
            view.setText(kStatus, kRows[i].sold);
            break;
        }
    }
    resetKeypad(view);
    showMarket(view);
}

} // namespace marvola
