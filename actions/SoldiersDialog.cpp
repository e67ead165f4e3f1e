#include "actions/SoldiersDialog.h"

#include "actions/Deals.h"

#include <string>

namespace marvola {

using namespace keypad_ids;

namespace {

constexpr DealTerms kSoldierTerms{250, "Soldaten wurden eingestellt.", "Soldaten wurden entlassen.",
                                  "Soviele Soldaten stehen nicht in Ihrem Dienst.", false};
constexpr DealTerms kRiderTerms{500, "Reiter wurden eingestellt.", "Reiter wurden entlassen.",
                                "Soviele Reiter stehen nicht in Ihrem Dienst.", false};

} // namespace

SoldiersDialog::SoldiersDialog(std::string templateName) : KeypadDialog(std::move(templateName)) {}

SoldiersDialog::SoldiersDialog() : SoldiersDialog("SOLDATENKAUF") {
    trade(soldiers, kSoldierTerms);
}

void SoldiersDialog::trade(int32_t& stock, const DealTerms& terms) {
    on(kAll, [&stock](ui::DialogView& view) { view.setText(kAmountField, std::to_string(stock)); });
    on(kAction, [this, &stock, terms](ui::DialogView& view) {
        const int64_t units = orderSize(readField(view).value);
        if (buy(money, stock, units, terms.price) == DealResult::NotEnoughMoney) {
            view.setText(kDealStatus, kNotEnoughMoney);
            return;
        }
        view.setText(kDealStatus, terms.bought);
        resetKeypad(view);
    });
    on(kOpposite, [this, &stock, terms](ui::DialogView& view) {
        const int64_t units = orderSize(readField(view).value);
        const DealResult result =
            terms.salePays ? sellBack(money, stock, units, terms.price) : dismiss(stock, units);
        switch (result) {
        case DealResult::NotEnoughStock:
            view.setText(kDealStatus, terms.tooMany);
            return;
        case DealResult::TreasuryFull:
            view.setText(kDealStatus, kTreasuryFull);
            return;
        default:
            break;
        }
        view.setText(kDealStatus, terms.sold);
        if (terms.salePays)
            resetKeypad(view);
    });
}

RidersDialog::RidersDialog() : SoldiersDialog("REITERKAUF") {
    trade(riders, kRiderTerms);
}

} // namespace marvola
