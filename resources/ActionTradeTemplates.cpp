// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ActionLayout.h"
#include "resources/TradeIds.h"
#include "ui/Translate.h"

namespace marvola::resources {

using namespace grid;
using keypad::join;
using ui::Right;

namespace {

using namespace ids;
using ids::keypad::kAmountField;

// A button is 12 units high and starts 2 units above its cell row, so these stand two rows apart:
// row 1 covers units 6 to 18 and row 3 covers 22 to 34. One row apart, row 2 would begin at 14 and
// overlap the first by 4.
constexpr ControlTemplate kHandel[] = {
    button(trade_menu::kShips, "Schiffe", 4, 1, 20),
    button(trade_menu::kGoodsSale, "Warenverkauf", 4, 3, 20),
    button(trade_menu::kLand, "Land", 4, 5, 20),
    button(trade_menu::kSlaves, "Sklaven", 4, 7, 20),
    button(trade_menu::kBack, "Zurück", 4, 9, 20),
};

// The buttons end at column 28 and the icons, five cells wide, take columns 31 to 36, which leaves
// two columns free in the 38 of the dialog.
constexpr ControlTemplate kSchiffe[] = {
    button(ships_menu::kShipsDeal, "Schiffe", 2, 1, 26),
    button(ships_menu::kTradeShips, "Handelsschiffe senden", 2, 3, 26),
    button(ships_menu::kPrivateers, "Kaperschiffe senden", 2, 5, 26),
    button(ships_menu::kBack, "Zurück", 2, 7, 26),
    icon(ui::kNoId, "Schiff", 31, 1),
    icon(ui::kNoId, "Schiff1", 31, 5),
};

// One row of the goods list: radio, stock and price with their labels.
constexpr std::array<ControlTemplate, 6> goodRow(int row, int radio, std::string_view name,
                                                 int stock, std::string_view stockText, int price,
                                                 std::string_view priceText,
                                                 std::string_view priceLabel) {
    // The parameter named radio hides the function of that name, hence the qualified call. The
    // columns leave gaps between the fields: the stock runs from 24 to 44, the price label starts
    // at 46. "1000000000 Scheffel" has 19 characters and so just fits the 20 cells of the stock.
    return {{
        grid::radio(radio, name, 2, row, 14),
        label("Lager:", 17, row, 6),
        text(stock, stockText, 24, row, 20, Right),
        label("Preis:", 46, row, 6),
        text(price, priceText, 53, row, 5, Right),
        label(priceLabel, 59, row, 14),
    }};
}

// The digit keys, the back-space key and "Alles" are placed by separate calls that must all get
// this same origin, or the keypad falls apart. "Verkaufen" and "Zurück" have their rows written
// out as 15 and 21, the first and last keypad rows (15 + 3 * 2), and have to be moved by hand
// along with it.
constexpr int kSaleKeypadCol = 2;
constexpr int kSaleKeypadRow = 15;

// join adds up the sizes: 1 box, 8 goods of 6 controls, 16 keys and 8 others make 73. The count of
// an inner array is not deduced, though: a number larger than its list leaves blank controls at
// its end, a smaller one does not compile. The goods fill rows 1 to 8 of a box ten rows high, so
// the radio button for all goods at row 10 stands just below it.
constexpr auto kVerkauf =
    join(std::array<ControlTemplate, 1>{{group(goods_sale::kGoodsGroup, "Ware", 1, 0, 74, 10)}},
         goodRow(1, goods_sale::kGetreideRadio, "Getreide", goods_sale::kGetreideStock,
                 "1000000000 Scheffel", goods_sale::kGetreidePrice, "0.7", N_("Sest./Scheffel")),
         goodRow(2, goods_sale::kDattelnRadio, "Datteln", goods_sale::kDattelnStock,
                 "10000000 Pfund", goods_sale::kDattelnPrice, "2.5", N_("Sest./Pfund")),
         goodRow(3, goods_sale::kSilberRadio, "Silber", goods_sale::kSilberStock, "100000000 Pfund",
                 goods_sale::kSilberPrice, "4.5", N_("Sest./Pfund")),
         goodRow(4, goods_sale::kGoldRadio, "Gold", goods_sale::kGoldStock, "10000000 Pfund",
                 goods_sale::kGoldPrice, "8.5", N_("Sest./Pfund")),
         goodRow(5, goods_sale::kLeinenRadio, "Leinen", goods_sale::kLeinenStock, "10000000 Fuß",
                 goods_sale::kLeinenPrice, "55", N_("Sest./Fuß")),
         goodRow(6, goods_sale::kTeppicheRadio, "Teppiche", goods_sale::kTeppicheStock,
                 "10000000 Fuß", goods_sale::kTeppichePrice, "110", N_("Sest./Fuß")),
         goodRow(7, goods_sale::kPapyrusRadio, "Papyrus", goods_sale::kPapyrusStock, "10000000 Fuß",
                 goods_sale::kPapyrusPrice, " 220", N_("Sest./Fuß")),
         goodRow(8, goods_sale::kElfenbeinRadio, "Elfenbein", goods_sale::kElfenbeinStock,
                 "10000000 Stück", goods_sale::kElfenbeinPrice, "220", N_("Sest./Stück")),
         keypad::keys(kSaleKeypadCol, kSaleKeypadRow),
         std::array<ControlTemplate, 8>{{
             radio(goods_sale::kAllGoodsRadio, "Alle Waren verkaufen", 2, 10, 24),
             text(goods_sale::kQuestion, "Wieviel Elfenbein wollen Sie verkaufen ?", 2, 11, 42),
             edit(kAmountField, 2, 13, 20),
             text(goods_sale::kStatus, "", 26, 13, 48),
             keypad::backspace(kSaleKeypadCol, kSaleKeypadRow),
             keypad::extraButton(ids::keypad::kAll, "Alles", kSaleKeypadCol, kSaleKeypadRow),
             button(goods_sale::kSell, "Verkaufen", 36, 15, 15),
             button(goods_sale::kBack, "Zurück", 36, 21, 15),
         }});

// The slave, land and ship dialogs: price and question, and their icons.
constexpr auto estateControls(std::string_view price, std::string_view question,
                              std::string_view allText) {
    // Rows 1 and 2 are free for these labels because dealControls puts its question on row 4. Both
    // are labels and carry no id of their own, so the price shown is whatever the caller's literal
    // says. The result has 24 + 2 = 26 controls.
    return join(dealControls(question, allText, N_("Kaufen"), N_("Verkaufen")),
                std::array<ControlTemplate, 2>{{
                    label(price, 2, 1, 40),
                    label("Der Wert mindert sich nicht beim Verkauf", 2, 2, 41),
                }});
}

constexpr auto kSklavenkauf =
    join(estateControls(N_("Ein Sklave kostet 64 Sesterzen."), N_("Wieviele Sklaven wollen Sie ?"),
                        N_("Alle")),
         std::array<ControlTemplate, 1>{{icon(ui::kNoId, "sklave1", 57, 1)}});
constexpr auto kLandkauf =
    join(estateControls(N_("Ein Morgen kostet 40 Sesterzen."), N_("Wieviele Morgen wollen Sie ?"),
                        N_("Alles")),
         std::array<ControlTemplate, 1>{{icon(ui::kNoId, "brunnen", 57, 1)}});
// The second icon goes to the left of the usual place at column 57: columns 50 to 55 lie beyond
// the price label, which ends at 42, and the note below it, which ends at 43.
constexpr auto kSchiffekauf =
    join(estateControls(N_("Ein Schiff kostet 1 Mio Sesterzen."),
                        N_("Wieviele Schiffe wollen Sie ?"), N_("Alle")),
         std::array<ControlTemplate, 2>{
             {icon(ui::kNoId, "schiff2", 50, 1), icon(ui::kNoId, "Schiff3", 57, 1)}});

// The port list: radio button and the good its ships bring home.
constexpr std::array<ControlTemplate, 2> portRow(int row, int radio, std::string_view port,
                                                 std::string_view good) {
    // As in goodRow, the radio parameter hides the function, so the call is qualified. The button
    // ends at column 19 and the good starts at 20.
    return {{grid::radio(radio, port, 2, row, 17), label(good, 20, row, 12)}};
}

// Column 37 keeps the keypad clear of the box of ports, which ends at column 35; the labels and
// the amount field above the keypad repeat this column as a plain number.
constexpr int kVoyageKeypadCol = 37;
constexpr int kVoyageKeypadRow = 10;

// Seven ports of 2 controls, the box, 16 keys and 9 others make 40. The sentence about the
// supplies needs a block, since its second part has 54 characters for 40 columns and must wrap
// onto row 3. The question is split in two so that its second half, which names the port, has an
// id of its own; its text starts with Antiochia, the first port of the list.
constexpr auto kHandelsschiffe = join(
    std::array<ControlTemplate, 1>{{group(trade_ships::kPortsGroup, "Orte", 1, 0, 34, 9)}},
    portRow(1, trade_ships::kAntiochiaRadio, N_("Antiochia"), N_(": Datteln")),
    portRow(2, trade_ships::kMassiliaRadio, N_("Massilia"), N_(": Silber")),
    portRow(3, trade_ships::kSalonaeRadio, N_("Salonae"), N_(": Gold")),
    portRow(4, trade_ships::kNovaKarthagoRadio, N_("Nova Karthago"), N_(": Leinen")),
    portRow(5, trade_ships::kByzantiumRadio, N_("Byzantium"), N_(": Teppiche")),
    portRow(6, trade_ships::kAlexandriaRadio, N_("Alexandria"), N_(": Papyrus")),
    portRow(7, trade_ships::kKarthagoRadio, N_("Karthago"), N_(": Elfenbein")),
    keypad::keys(kVoyageKeypadCol, kVoyageKeypadRow),
    std::array<ControlTemplate, 9>{{
        label("Es werden 200 Sklaven, 50 Soldaten", 37, 1, 40),
        block(ui::kNoId, "und 10000 Scheffel Getreide pro   Schiff mitgeschickt.", 37, 2, 40, 2),
        label("Wieviel Schiffe wollen Sie nach", 37, 5, 40),
        text(trade_ships::kDestination, "Antiochia entsenden ?", 37, 6, 40),
        edit(kAmountField, 37, 8, 20),
        text(trade_ships::kStatus, "", 2, 10, 34),
        button(trade_ships::kSend, "Senden", 2, 12, 14),
        button(trade_ships::kBack, "Zurück", 2, 14, 14),
        button(trade_ships::kMap, "Karte", 2, 16, 14, ui::Disabled),
    }});

// The keys reach column 31 (2 + 4 * 6 + 5), so the buttons at column 34 stand clear of them. Their
// rows 9 and 15 match the first and last keypad rows and have to follow a change here.
constexpr int kPrivateerKeypadCol = 2;
constexpr int kPrivateerKeypadRow = 9;

constexpr auto kKaperschiffe =
    join(keypad::keys(kPrivateerKeypadCol, kPrivateerKeypadRow),
         std::array<ControlTemplate, 7>{{
             label("Es werden 200 Sklaven und", 2, 1, 40),
             label("200 Soldaten pro Schiff mitgeschickt.", 2, 2, 40),
             text(privateers::kQuestion, "Wieviel Schiffe wollen Sie auf", 2, 4, 40),
             label("Kaperfahrt ins Mittelmeer schicken ?", 2, 5, 40),
             edit(kAmountField, 2, 7, 20),
             button(privateers::kSend, "Senden", 34, 9, 10),
             button(privateers::kBack, "Zurück", 34, 15, 10),
         }});

// Sizes are written as cells times dialog units: 28 columns by 11 rows give 112 by 88. They are
// not derived from the controls, so a control added below needs a larger row count here; the
// lowest button, on row 9, ends at unit 82.
constexpr ui::DialogTemplate kHandelTpl{trade_menu::kName, N_("Handel"), 28 * 4, 11 * 8, kHandel};
constexpr ui::DialogTemplate kSchiffeTpl{ships_menu::kName, N_("Schiffe"), 38 * 4, 9 * 8, kSchiffe};
constexpr ui::DialogTemplate kVerkaufTpl{goods_sale::kName, N_("Waren Verkauf"), 76 * 4, 23 * 8,
                                         kVerkauf};
// This dialog and the land and ship ones have the same 64 by 18 cells, because dealControls fixes
// the status line at row 16 and lets it run to column 58.
constexpr ui::DialogTemplate kSklavenkaufTpl{slaves_deal::kName, N_("Sklaven kaufen/verkaufen"),
                                             64 * 4, 18 * 8, kSklavenkauf};
constexpr ui::DialogTemplate kLandkaufTpl{land_deal::kName, N_("Land kaufen/verkaufen"), 64 * 4,
                                          18 * 8, kLandkauf};
constexpr ui::DialogTemplate kSchiffekaufTpl{ships_deal::kName, N_("Schiffe kaufen/verkaufen"),
                                             64 * 4, 18 * 8, kSchiffekauf};
constexpr ui::DialogTemplate kHandelsschiffeTpl{trade_ships::kName, N_("Handelsschiffe"), 78 * 4,
                                                18 * 8, kHandelsschiffe};
constexpr ui::DialogTemplate kKaperschiffeTpl{privateers::kName, N_("Kaperschiffe senden"), 46 * 4,
                                              17 * 8, kKaperschiffe};

// The entries are addresses, which a constexpr array can hold only for objects of static storage.
// Raise the count together with the list: a count that is too large compiles and puts null
// pointers into the span that tradeTemplates returns.
constexpr std::array<const ui::DialogTemplate*, 8> kGroup{
    &kHandelTpl,   &kSchiffeTpl,     &kVerkaufTpl,        &kSklavenkaufTpl,
    &kLandkaufTpl, &kSchiffekaufTpl, &kHandelsschiffeTpl, &kKaperschiffeTpl};

} // namespace

std::span<const ui::DialogTemplate* const> tradeTemplates() {
    return kGroup;
}

} // namespace marvola::resources
