// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace marvola {

// A menu dialog: each of its buttons ends it, most of them with a choice.
// Choice is an enum whose None is what a menu closed without a choice leaves.
template <typename Choice> class ChoiceMenu : public ui::Dialog {
  public:
    Choice choice() const { return choice_; }

  protected:
    struct Entry {
        int id;
        Choice choice; // None: ends the menu without a choice
    };
    ChoiceMenu(std::string_view templateName, std::initializer_list<Entry> entries)
        : ui::Dialog(std::string(templateName)) {
        for (const Entry e : entries)
            on(e.id, [this, e](ui::DialogView& view) {
                if (e.choice != Choice::None)
                    choice_ = e.choice;
                view.end(e.id);
            });
    }

  private:
    Choice choice_ = Choice::None;
};

// "Zurück" chooses nothing, as closing the menu does.
enum class TradeChoice { None, Ships, GoodsSale, Land, Slaves };

// "HANDEL": ships, goods sale, land, slaves.
class TradeMenu final : public ChoiceMenu<TradeChoice> {
  public:
    TradeMenu();
};

// "Zurück" is a choice of its own: closing the menu shows it again.
enum class ShipsChoice { None, ShipsDeal, TradeShips, Privateers, Back };

// "SCHIFFE": buy and sell ships, trade voyages, privateers.
class ShipsMenu final : public ChoiceMenu<ShipsChoice> {
  public:
    ShipsMenu();
};

enum class WarChoice { None, Soldiers, Riders, War, Back };

// "KRIEG": soldiers, riders, going to war.
class WarMenu final : public ChoiceMenu<WarChoice> {
  public:
    WarMenu();
};

} // namespace marvola
