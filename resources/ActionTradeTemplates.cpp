#include "resources/ActionLayout.h"

namespace marvola::resources {

using namespace grid;
using keypad::join;
using ui::Right;

namespace {

constexpr ControlTemplate kHandel[] = {
    button(101, "Schiffe", 4, 1, 20), button(102, "Warenverkauf", 4, 3, 20),
    button(103, "Land", 4, 5, 20),    button(104, "Sklaven", 4, 7, 20),
    button(105, "Zurück", 4, 9, 20),
};

constexpr ControlTemplate kSchiffe[] = {
    button(201, "Schiffe", 2, 1, 26),
    button(202, "Handelsschiffe senden", 2, 3, 26),
    button(203, "Kaperschiffe senden", 2, 5, 26),
    button(204, "Zurück", 2, 7, 26),
    icon(ui::kNoId, "Schiff", 31, 1),
    icon(ui::kNoId, "Schiff1", 31, 5),
};

// One row of the goods list: radio, stock and price with their labels.
constexpr std::array<ControlTemplate, 6> goodRow(int row, int radio, std::string_view name,
                                                 int stock, std::string_view stockText, int price,
                                                 std::string_view priceText,
                                                 std::string_view priceLabel) {
    return {{
        grid::radio(radio, name, 2, row, 14),
        label("Lager:", 17, row, 6),
        text(stock, stockText, 24, row, 20, Right),
        label("Preis:", 46, row, 6),
        text(price, priceText, 53, row, 5, Right),
        label(priceLabel, 59, row, 14),
    }};
}

constexpr int kSaleKeypadCol = 2;
constexpr int kSaleKeypadRow = 15;

constexpr auto kVerkauf =
    join(std::array<ControlTemplate, 1>{{group(101, "Ware", 1, 0, 74, 10)}},
         goodRow(1, 102, "Getreide", 19, "1000000000 Scheffel", 15, "0.7", "Sest./Scheffel"),
         goodRow(2, 103, "Datteln", 14, "10000000 Pfund", 18, "2.5", "Sest./Pfund"),
         goodRow(3, 104, "Silber", 17, "100000000 Pfund", 16, "4.5", "Sest./Pfund"),
         goodRow(4, 105, "Gold", 21, "10000000 Pfund", 20, "8.5", "Sest./Pfund"),
         goodRow(5, 106, "Leinen", 25, "10000000 Fuß", 22, "55", "Sest./Fuß"),
         goodRow(6, 108, "Teppiche", 27, "10000000 Fuß", 26, "110", "Sest./Fuß"),
         goodRow(7, 109, "Papyrus", 29, "10000000 Fuß", 28, " 220", "Sest./Fuß"),
         goodRow(8, 110, "Elfenbein", 31, "10000000 Stück", 30, "220", "Sest./Stück"),
         keypad::keys(kSaleKeypadCol, kSaleKeypadRow),
         std::array<ControlTemplate, 8>{{
             radio(13, "Alle Waren verkaufen", 2, 10, 24),
             text(114, "Wieviel Elfenbein wollen Sie verkaufen ?", 2, 11, 42),
             edit(1107, 2, 13, 20),
             text(12, "", 26, 13, 48),
             keypad::backspace(kSaleKeypadCol, kSaleKeypadRow),
             keypad::extraButton(10, "Alles", kSaleKeypadCol, kSaleKeypadRow),
             button(1301, "Verkaufen", 36, 15, 15),
             button(1300, "Zurück", 36, 21, 15),
         }});

// The slave, land and ship dialogs: price and question, and their icons.
constexpr auto estateControls(std::string_view price, std::string_view question,
                              std::string_view allText) {
    return join(dealControls(question, allText, "Kaufen", "Verkaufen"),
                std::array<ControlTemplate, 2>{{
                    label(price, 2, 1, 40),
                    label("Der Wert mindert sich nicht beim Verkauf", 2, 2, 41),
                }});
}

constexpr auto kSklavenkauf =
    join(estateControls("Ein Sklave kostet 64 Sesterzen.", "Wieviele Sklaven wollen Sie ?", "Alle"),
         std::array<ControlTemplate, 1>{{icon(ui::kNoId, "sklave1", 57, 1)}});
constexpr auto kLandkauf =
    join(estateControls("Ein Morgen kostet 40 Sesterzen.", "Wieviele Morgen wollen Sie ?", "Alles"),
         std::array<ControlTemplate, 1>{{icon(ui::kNoId, "brunnen", 57, 1)}});
constexpr auto kSchiffekauf = join(
    estateControls("Ein Schiff kostet 1 Mio Sesterzen.", "Wieviele Schiffe wollen Sie ?", "Alle"),
    std::array<ControlTemplate, 2>{
        {icon(ui::kNoId, "schiff2", 50, 1), icon(ui::kNoId, "Schiff3", 57, 1)}});

// The port list: radio button and the good its ships bring home.
constexpr std::array<ControlTemplate, 2> portRow(int row, int radio, std::string_view port,
                                                 std::string_view good) {
    return {{grid::radio(radio, port, 2, row, 17), label(good, 20, row, 12)}};
}

constexpr int kVoyageKeypadCol = 37;
constexpr int kVoyageKeypadRow = 10;

// The group box "Orte" shares its id with the Salonae radio button; a click on
// the id reaches the radio button.
constexpr auto kHandelsschiffe = join(
    std::array<ControlTemplate, 1>{{group(108, "Orte", 1, 0, 34, 9)}},
    portRow(1, 106, "Antiochia", ": Datteln"), portRow(2, 107, "Massilia", ": Silber"),
    portRow(3, 108, "Salonae", ": Gold"), portRow(4, 109, "Nova Karthago", ": Leinen"),
    portRow(5, 110, "Byzantium", ": Teppiche"), portRow(6, 111, "Alexandria", ": Papyrus"),
    portRow(7, 112, "Karthago", ": Elfenbein"), keypad::keys(kVoyageKeypadCol, kVoyageKeypadRow),
    std::array<ControlTemplate, 9>{{
        label("Es werden 200 Sklaven, 50 Soldaten", 37, 1, 40),
        block(ui::kNoId, "und 10000 Scheffel Getreide pro   Schiff mitgeschickt.", 37, 2, 40, 2),
        label("Wieviel Schiffe wollen Sie nach", 37, 5, 40),
        text(201, "Antiochia entsenden ?", 37, 6, 40),
        edit(1107, 37, 8, 20),
        text(12, "", 2, 10, 34),
        button(1105, "Senden", 2, 12, 14),
        button(1104, "Zurück", 2, 14, 14),
        button(1300, "Karte", 2, 16, 14, ui::Disabled),
    }});

constexpr int kPrivateerKeypadCol = 2;
constexpr int kPrivateerKeypadRow = 9;

constexpr auto kKaperschiffe = join(keypad::keys(kPrivateerKeypadCol, kPrivateerKeypadRow),
                                    std::array<ControlTemplate, 7>{{
                                        label("Es werden 200 Sklaven und", 2, 1, 40),
                                        label("200 Soldaten pro Schiff mitgeschickt.", 2, 2, 40),
                                        text(1105, "Wieviel Schiffe wollen Sie auf", 2, 4, 40),
                                        label("Kaperfahrt ins Mittelmeer schicken ?", 2, 5, 40),
                                        edit(1107, 2, 7, 20),
                                        button(1110, "Senden", 34, 9, 10),
                                        button(1111, "Zurück", 34, 15, 10),
                                    }});

constexpr ui::DialogTemplate kHandelTpl{"HANDEL", "Handel", 28 * 4, 11 * 8, kHandel};
constexpr ui::DialogTemplate kSchiffeTpl{"SCHIFFE", "Schiffe", 38 * 4, 9 * 8, kSchiffe};
constexpr ui::DialogTemplate kVerkaufTpl{"VERKAUF", "Waren Verkauf", 76 * 4, 23 * 8, kVerkauf};
constexpr ui::DialogTemplate kSklavenkaufTpl{"SKLAVENKAUF1", "Sklaven kaufen/verkaufen", 64 * 4,
                                             18 * 8, kSklavenkauf};
constexpr ui::DialogTemplate kLandkaufTpl{"LANDKAUF", "Land kaufen/verkaufen", 64 * 4, 18 * 8,
                                          kLandkauf};
constexpr ui::DialogTemplate kSchiffekaufTpl{"SCHIFFEKAUF", "Schiffe kaufen/verkaufen", 64 * 4,
                                             18 * 8, kSchiffekauf};
constexpr ui::DialogTemplate kHandelsschiffeTpl{"HANDELSSCHIFFESENDEN", "Handelsschiffe", 78 * 4,
                                                18 * 8, kHandelsschiffe};
constexpr ui::DialogTemplate kKaperschiffeTpl{"KSCHIFFESENDEN", "Kaperschiffe senden", 46 * 4,
                                              17 * 8, kKaperschiffe};

constexpr std::array<const ui::DialogTemplate*, 8> kGroup{
    &kHandelTpl,   &kSchiffeTpl,     &kVerkaufTpl,        &kSklavenkaufTpl,
    &kLandkaufTpl, &kSchiffekaufTpl, &kHandelsschiffeTpl, &kKaperschiffeTpl};

} // namespace

std::span<const ui::DialogTemplate* const> tradeTemplates() {
    return kGroup;
}

} // namespace marvola::resources
