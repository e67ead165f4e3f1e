// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/SoldiersDialog.h"

#include "actions/Deals.h"
#include "resources/WarIds.h"
#include "ui/Translate.h"

#include <string>

namespace marvola {

using namespace ids::deal;
using ids::keypad::kAll;
using ids::keypad::kAmountField;

namespace {

// Hires and dismisses troops through one set of button handlers, bound by trade() to a stock and
// its terms. Each public constructor passes its own count and one of these constants, so the two
// dialogs differ only in template, stock, price and texts. The handlers work on the dialog's money
// and stock directly and put their answer in the status field.
constexpr DealTerms kSoldierTerms{250, N_("Soldaten wurden eingestellt."),
                                  N_("Soldaten wurden entlassen."),
                                  N_("Soviele Soldaten stehen nicht in Ihrem Dienst."), false};
constexpr DealTerms kRiderTerms{500, N_("Reiter wurden eingestellt."),
                                N_("Reiter wurden entlassen."),
                                N_("Soviele Reiter stehen nicht in Ihrem Dienst."), false};

} // namespace

// Binds no stock by itself: a derived dialog that comes through here must call trade() with its
// own.
SoldiersDialog::SoldiersDialog(std::string_view templateName) : KeypadDialog(templateName) {
    handleActionAndBack();
}

SoldiersDialog::SoldiersDialog() : SoldiersDialog(ids::soldiers_deal::kName) {
    trade(soldiers, kSoldierTerms);
}

void SoldiersDialog::trade(int32_t& stock, const DealTerms& terms) {
    // The stock is captured by reference and read at the press, so after hiring 10 on top of 5 the
    // field gets 15. It must therefore outlive the handlers, as a member of the dialog does.
    on(kAll, [&stock](ui::DialogView& view) { view.setText(kAmountField, std::to_string(stock)); });
    on(kBuy, [this, &stock, terms](ui::DialogView& view) {
        const int64_t units = orderSize(readField(view).value);
        // A refused purchase returns before resetKeypad.
        if (buy(money, stock, units, terms.price) == DealResult::NotEnoughMoney) {
            view.setText(kStatus, kNotEnoughMoney);
            return;
        }
        view.setText(kStatus, terms.bought);
        resetKeypad(view);
    });
    on(kSell, [this, &stock, terms](ui::DialogView& view) {
        const int64_t units = orderSize(readField(view).value);
        // Only sellBack is given the money and the price; dismiss works on the stock alone.
        const DealResult result =
            terms.salePays ? sellBack(money, stock, units, terms.price) : dismiss(stock, units);
        switch (result) {
        case DealResult::NotEnoughStock:
            view.setText(kStatus, terms.tooMany);
            return;
        case DealResult::TreasuryFull:
            view.setText(kStatus, kTreasuryFull);
            return;
        // Results without a refusal text of their own go on to the success message.
        default:
            break;
        }
        view.setText(kStatus, terms.sold);
        if (terms.salePays)
            resetKeypad(view);
    });
}

RidersDialog::RidersDialog() : SoldiersDialog(ids::riders_deal::kName) {
    trade(riders, kRiderTerms);
}

} // namespace marvola
