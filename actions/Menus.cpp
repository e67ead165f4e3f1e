#include "actions/Menus.h"

namespace marvola {

ChoiceMenu::ChoiceMenu(std::string templateName, std::initializer_list<Entry> entries)
    : ui::Dialog(std::move(templateName)) {
    for (const Entry e : entries)
        on(e.id, [this, e](ui::DialogView& view) {
            if (e.choice != 0)
                choice_ = e.choice;
            view.end(e.id);
        });
}

TradeMenu::TradeMenu() : ChoiceMenu("HANDEL", {{101, 1}, {102, 2}, {103, 3}, {104, 4}, {105, 0}}) {}

ShipsMenu::ShipsMenu() : ChoiceMenu("SCHIFFE", {{201, 1}, {202, 2}, {203, 3}, {204, 4}}) {}

WarMenu::WarMenu() : ChoiceMenu("KRIEG", {{701, 1}, {702, 2}, {703, 3}, {704, 4}}) {}

} // namespace marvola
