// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/GoodsSaleDialog.h"

#include "actions/Deals.h"
#include "actions/Market.h"
#include "resources/TradeIds.h"
#include "ui/Translate.h"

#include <fmt/format.h>

namespace marvola {

using namespace ids::goods_sale;
using ids::keypad::kAll;
using ids::keypad::kAmountField;

namespace {

// Runs the goods sale window from a table that ties each good to its controls and messages. The
// radio buttons set currentGood, and the sell button passes either that good with the amount in
// the field or the whole store to the market functions. Every sale, accepted or refused, ends by
// resetting the keypad and showing stocks and prices again. The launcher must fill money, stocks
// and prices before the window opens, since setUp shows them at once.
struct GoodControls {
    int radio;
    int stock;
    int price;
    std::string_view question;
    std::string_view empty;
    std::string_view tooMany;
    std::string_view sold;
};

// Row i belongs to good i: the same index selects the entries of stocks, salePrices and kGoods, so
// a new or moved row has to follow the order of the goods.
constexpr std::array<GoodControls, kGoodsCount> kRows{{
    {kGetreideRadio, kGetreideStock, kGetreidePrice, N_("Wieviel Getreide wollen Sie verkaufen ?"),
     N_("Ihr Getreidespeicher ist leer!"), N_("Soviel Getreide besitzen Sie nicht!"),
     N_("Getreide verkauft!")},
    {kDattelnRadio, kDattelnStock, kDattelnPrice, N_("Wieviel Datteln wollen Sie verkaufen ?"),
     N_("Ihr Dattelnlager ist leer!"), N_("Soviel Datteln besitzen Sie nicht!"),
     N_("Datteln verkauft!")},
    {kSilberRadio, kSilberStock, kSilberPrice, N_("Wieviel Silber wollen Sie verkaufen ?"),
     N_("Ihr Silberlager ist leer!"), N_("Soviel Silber besitzen Sie nicht!"),
     N_("Silber verkauft!")},
    {kGoldRadio, kGoldStock, kGoldPrice, N_("Wieviel Gold wollen Sie verkaufen ?"),
     N_("Ihr Goldlager ist leer!"), N_("Soviel Gold besitzen Sie nicht!"), N_("Gold verkauft!")},
    {kLeinenRadio, kLeinenStock, kLeinenPrice, N_("Wieviel Leinen wollen Sie verkaufen ?"),
     N_("Ihr Leinenlager ist leer!"), N_("Soviel Leinen besitzen Sie nicht!"),
     N_("Leinen verkauft!")},
    {kTeppicheRadio, kTeppicheStock, kTeppichePrice, N_("Wieviel Teppiche wollen Sie verkaufen ?"),
     N_("Ihr Teppichlager ist leer!"), N_("Soviele Teppiche besitzen Sie nicht!"),
     N_("Teppiche verkauft!")},
    {kPapyrusRadio, kPapyrusStock, kPapyrusPrice, N_("Wieviel Papyrus wollen Sie verkaufen ?"),
     N_("Ihr Papyruslager ist leer!"), N_("Soviel Papyrus besitzen Sie nicht!"),
     N_("Papyrus verkauft!")},
    {kElfenbeinRadio, kElfenbeinStock, kElfenbeinPrice,
     N_("Wieviel Elfenbein wollen Sie verkaufen ?"), N_("Ihr Elfenbeinlager ist leer!"),
     N_("Soviel Elfenbein besitzen Sie nicht!"), N_("Elfenbein verkauft!")},
}};

} // namespace

GoodsSaleDialog::GoodsSaleDialog() : KeypadDialog(kName) {
    // The index is captured by value, since the loop variable changes and is gone by the time a
    // button is clicked.
    for (int good = 0; good < kGoodsCount; ++good)
        on(kRows[static_cast<std::size_t>(good)].radio,
           [this, good](ui::DialogView& view) { chooseGood(good, view); });
    on(kAllGoodsRadio, [this](ui::DialogView& view) {
        // Comes before the text for the amount field, because resetting the keypad writes the
        // calculator's 0 into that field.
        resetKeypad(view);
        view.setText(kStatus, "");
        currentGood = kAllGoods;
        view.setText(kAmountField, N_("Einfach alles!"));
        view.setText(kQuestion, N_("Sie verkaufen alles !"));
    });
    on(kAll, [this](ui::DialogView& view) {
        // kAllGoods is one past the last index, so it has to be sorted out before stocks is
        // accessed.
        if (currentGood == kAllGoods)
            view.setText(kAmountField, N_("A L L E S    "));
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
        // Keeps the value that belongs to the text just shown, so a sale is reckoned at the price
        // the player reads. Only the dialog's own copy changes, not the prices in the game state.
        salePrices[i] = shown.value;
    }
}

// The status is emptied as well, so that a message about the good chosen before does not stand
// beside the new question.
void GoodsSaleDialog::chooseGood(int good, ui::DialogView& view) {
    currentGood = good;
    resetKeypad(view);
    view.setText(kStatus, "");
    view.setText(kQuestion, kRows[static_cast<std::size_t>(good)].question);
}

void GoodsSaleDialog::sell(ui::DialogView& view) {
    // The amount field is not read in this case; whatever keys were pressed since, the whole store
    // is offered.
    if (currentGood == kAllGoods) {
        if (!sellAllGoods(money, stocks, salePrices))
            view.setText(kStatus, kTreasuryFull);
    } else {
        const auto i = static_cast<std::size_t>(currentGood);
        // The capacity is passed explicitly: readField's default argument is bound in the base
        // class and would stay at 9, despite the constant of the same name here. Ten characters
        // hold even 2147483647. An unreadable field counts as 0.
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
    // Shows the stock that is left and replaces the old figures.
    showMarket(view);
}

} // namespace marvola
