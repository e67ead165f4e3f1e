// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/TradeShipsDialog.h"

#include "actions/Voyages.h"
#include "resources/TradeIds.h"
#include "sim/Saturating.h"
#include "ui/Translate.h"

namespace marvola {

using namespace ids::trade_ships;

namespace {

// Sends trade ships to ports, one order after another. A port button sets selectedPort; the send
// button then checks the order against the stocks at home, books it under that port and takes
// ships, crews and grain. Sending does not end the dialog, so further orders work on the reduced
// stocks. The port number indexes this table, the questions and shipsSentTo alike, so all three
// must keep the same order.
constexpr std::array<int, kPortCount> kPortRadios{
    kAntiochiaRadio, kMassiliaRadio,   kSalonaeRadio, kNovaKarthagoRadio,
    kByzantiumRadio, kAlexandriaRadio, kKarthagoRadio};

constexpr std::array<std::string_view, kPortCount> kQuestions{
    N_("Antiochia entsenden ?"),     N_("Massilia entsenden ?"),  N_("Salonae entsenden ?"),
    N_("Nova Karthago entsenden ?"), N_("Byzantium entsenden ?"), N_("Alexandria entsenden ?"),
    N_("Karthago entsenden ?")};

} // namespace

TradeShipsDialog::TradeShipsDialog() : KeypadDialog(kName) {
    for (int port = 0; port < kPortCount; ++port)
        on(kPortRadios[static_cast<std::size_t>(port)], [this, port](ui::DialogView& view) {
            // The handler holds its own copy of the port number, as the loop variable is gone by
            // the time a button is pressed.
            selectedPort = port;
            view.setText(kStatus, "");
            showDestination(kQuestions[static_cast<std::size_t>(port)], view);
        });
    on(kSend, [this](ui::DialogView& view) { send(view); });
    on(kBack, [this](ui::DialogView& view) {
        resetKeypad(view);
        view.end(kBack);
    });
    // The map button is created disabled and nothing enables it.
    on(kMap, [this](ui::DialogView&) {
        if (showMap)
            showMap();
    });
}

void TradeShipsDialog::setUp(ui::DialogView&) {
    // Only the counts are cleared; selectedPort keeps its value.
    shipsSentTo.fill(0);
}

void TradeShipsDialog::showDestination(std::string_view text, ui::DialogView& view) {
    view.setText(kDestination, text);
    refreshDisplay(view);
}

void TradeShipsDialog::send(ui::DialogView& view) {
    amount_ = readField(view).value;
    // A negative entry is dropped without a message and takes nothing from home.
    if (amount_ < 0) {
        amount_ = 0;
        return;
    }
    // Filled by position in the member order of TradeFleet, which differs from that of
    // PrivateerFleet.
    TradeFleet home{ships, slaves, soldiers, grain};
    // Three ships, for example, need 600 slaves, 150 soldiers and 30000 grain at home.
    if (!canEquip(home, amount_)) {
        view.setText(kStatus, amount_ == 1 ? N_("Schiff wurde nicht abgesendet !")
                                           : N_("Schiffe wuerden nicht abgesendet !"));
        resetKeypad(view);
        return;
    }
    if (!selectedPort) {
        // With the amount at zero, equip takes nothing and neither success text below replaces the
        // request to pick a port.
        amount_ = 0;
        view.setText(kStatus, N_("Sie müssen einen Ort auswählen !"));
    } else {
        // Orders to the same port add up: 2 ships and then 3 leave 5.
        addTo(shipsSentTo[static_cast<std::size_t>(*selectedPort)], amount_);
    }
    equip(home, amount_);
    ships = home.ships;
    slaves = home.slaves;
    soldiers = home.soldiers;
    grain = home.grain;
    if (amount_ == 1)
        view.setText(kStatus, N_("Schiff wurde abgesendet !"));
    else if (amount_ > 1)
        view.setText(kStatus, N_("Schiffe wurden abgesendet !"));
    resetKeypad(view);
}

} // namespace marvola
