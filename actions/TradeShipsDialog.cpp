#include "actions/TradeShipsDialog.h"

#include "actions/Voyages.h"
#include "sim/Saturating.h"

namespace marvola {

using namespace keypad_ids;

namespace {

constexpr int kFirstPortRadio = 106;
constexpr int kDestination = 201;
constexpr int kStatus = 12;
constexpr int kSend = 1105;
constexpr int kBackButton = 1104;
constexpr int kMap = 1300;

constexpr std::array<std::string_view, kPortCount> kQuestions{
    "Antiochia entsenden ?",     "Massilia entsenden ?",  "Salonae entsenden ?",
    "Nova Karthago entsenden ?", "Byzantium entsenden ?", "Alexandria entsenden ?",
    "Karthago entsenden ?"};

} // namespace

TradeShipsDialog::TradeShipsDialog() : KeypadDialog("HANDELSSCHIFFESENDEN") {
    for (int port = 0; port < kPortCount; ++port)
        on(kFirstPortRadio + port, [this, port](ui::DialogView& view) {
            selectedPort = port;
            view.setText(kStatus, "");
            showDestination(kQuestions[static_cast<std::size_t>(port)], view);
        });
    on(kSend, [this](ui::DialogView& view) { send(view); });
    on(kBackButton, [this](ui::DialogView& view) {
        resetKeypad(view);
        view.end(kBackButton);
    });
    // The map button is created disabled and nothing enables it.
    on(kMap, [](ui::DialogView&) {});
}

void TradeShipsDialog::setUp(ui::DialogView&) {
    shipsSentTo.fill(0);
}

void TradeShipsDialog::showDestination(std::string_view text, ui::DialogView& view) {
    view.setText(kDestination, text);
    refreshDisplay(view);
}

void TradeShipsDialog::send(ui::DialogView& view) {
    amount_ = readField(view).value;
    if (amount_ < 0) {
        amount_ = 0;
        return;
    }
    TradeFleet home{ships, slaves, soldiers, grain};
    if (!canEquip(home, amount_)) {
        view.setText(kStatus, amount_ == 1 ? "Schiff wurde nicht abgesendet !"
                                           : "Schiffe wuerden nicht abgesendet !");
        resetKeypad(view);
        return;
    }
    if (!selectedPort) {
        amount_ = 0;
        view.setText(kStatus, "Sie müssen einen Ort auswählen !");
    } else {
        addTo(shipsSentTo[static_cast<std::size_t>(*selectedPort)], amount_);
    }
    equip(home, amount_);
    ships = home.ships;
    slaves = home.slaves;
    soldiers = home.soldiers;
    grain = home.grain;
    if (amount_ == 1)
        view.setText(kStatus, "Schiff wurde abgesendet !");
    else if (amount_ > 1)
        view.setText(kStatus, "Schiffe wurden abgesendet !");
    resetKeypad(view);
}

} // namespace marvola
