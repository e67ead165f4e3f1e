#pragma once
#include "ui/Dialog.h"

#include <initializer_list>

namespace marvola {

// A menu dialog: each of its buttons ends it, most of them with a choice.
class ChoiceMenu : public ui::Dialog {
  public:
    int choice() const { return choice_; }

  protected:
    struct Entry {
        int id;
        int choice; // 0: ends the menu without a choice
    };
    ChoiceMenu(std::string templateName, std::initializer_list<Entry> entries);

  private:
    int choice_ = 0;
};

// "HANDEL": 1 ships, 2 goods sale, 3 land, 4 slaves; "Zurück" leaves 0.
class TradeMenu final : public ChoiceMenu {
  public:
    TradeMenu();
};

// "SCHIFFE": 1 buy and sell ships, 2 trade voyages, 3 privateers, 4 back.
class ShipsMenu final : public ChoiceMenu {
  public:
    ShipsMenu();
};

// "KRIEG": 1 soldiers, 2 riders, 3 going to war, 4 back.
class WarMenu final : public ChoiceMenu {
  public:
    WarMenu();
};

} // namespace marvola
