// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/WarDialog.h"

#include "actions/Deals.h"
#include "resources/WarIds.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <fmt/format.h>

namespace marvola {

using namespace ids::war;
using ids::keypad::kAmountField;

namespace {

// Lets the player set how many soldiers and riders go to war. A radio button picks the troop,
// takeEntry limits the keypad entry to the troops at home and writes it to that troop's label, and
// goToWar reads both labels back as the numbers sent. The label texts must therefore stay plain
// numbers. Whether enemyName is set decides the headline and whether going to war is possible at
// all.
constexpr std::size_t kHeadlineLength = 201;
// A label shows up to eleven characters ("-2147483648"); it is read whole.
constexpr int kLabelCapacity = 11;

} // namespace

int32_t troopsToSend(int32_t entry, int32_t atHome) {
    // The size is compared in 64 bits and narrowed only once it is known to be below atHome. An
    // entry of 500 with 300 at home gives 300.
    const int64_t wanted = orderSize(entry);
    return wanted < atHome ? static_cast<int32_t>(wanted) : atHome;
}

WarDialog::WarDialog() : KeypadDialog(kName) {
    on(kSoldiersRadio, [this](ui::DialogView& view) { chooseTroop(Troop::Soldiers, view); });
    on(kRidersRadio, [this](ui::DialogView& view) { chooseTroop(Troop::Riders, view); });
    on(kAllTroops, [this](ui::DialogView& view) {
        // This fills only the entry field; the number reaches a label when the entry is taken.
        view.setText(kAmountField,
                     std::to_string(selectedTroop == Troop::Soldiers ? soldiers : riders));
    });
    on(kTakeEntry, [this](ui::DialogView& view) { takeEntry(view); });
    on(kGoToWar, [this](ui::DialogView& view) { goToWar(view); });
    on(kBack, [this](ui::DialogView& view) {
        // Leaving this way sends nobody, whatever the labels show.
        sentSoldiers = 0;
        sentRiders = 0;
        view.end(kBack);
    });
}

void WarDialog::setUp(ui::DialogView& view) {
    if (enemyName)
        view.setText(kHeadline,
                     ui::utf8Prefix(fmt::format(N_("Rom führt Krieg gegen {}"), *enemyName),
                                    kHeadlineLength));
    else
        view.setText(kHeadline, N_("In Rom herrscht Frieden"));
}

void WarDialog::chooseTroop(Troop troop, ui::DialogView& view) {
    // The reset on each switch keeps an amount typed for one troop from being taken for the other.
    resetKeypad(view);
    view.setText(kQuestion,
                 troop == Troop::Soldiers ? N_("Wieviele Soldaten?") : N_("Wieviele Reiter?"));
    selectedTroop = troop;
}

void WarDialog::takeEntry(ui::DialogView& view) {
    const int32_t entry = readField(view).value;
    // A new entry replaces the label instead of adding to it: 100 and then 50 leaves 50.
    if (selectedTroop == Troop::Soldiers)
        view.setText(kSoldiersLabel, std::to_string(troopsToSend(entry, soldiers)));
    else
        view.setText(kRidersLabel, std::to_string(troopsToSend(entry, riders)));
    resetKeypad(view);
}

void WarDialog::goToWar(ui::DialogView& view) {
    // In peace the dialog stays open and the numbers sent are not touched.
    if (!enemyName) {
        view.setText(kHeadline,
                     N_("In Rom herscht Frieden, deswegen können Sie auch keine Soldaten "
                        "und Reiter in einen Krieg schicken."));
        return;
    }
    // Both labels are read whichever troop is selected, so one press sends soldiers and riders
    // together.
    sentSoldiers = readAmount(view.text(kSoldiersLabel, kLabelCapacity)).value;
    sentRiders = readAmount(view.text(kRidersLabel, kLabelCapacity)).value;
    view.end(kGoToWar);
}

} // namespace marvola
