// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"
#include "ui/DialogServices.h"
#include "ui/Translate.h"

#include <functional>

namespace marvola {

// "SPRACHE": Deutsch or English. OK takes the language at once; every window
// draws its texts again in it.
class LanguageDialog final : public ui::Dialog {
  public:
    LanguageDialog();
    void setUp(ui::DialogView& view) override;
    ui::Language chosen() const { return chosen_; }

  private:
    ui::Language chosen_;
};

// What the front end does with a language the player took: the terminal and
// the desktop keep it for the next start; the script driver keeps nothing, so
// that a choice in one run changes that run only.
void setLanguageKeeper(std::function<void(ui::Language)> keep);
// Runs "SPRACHE" and, for OK, switches to the language taken and keeps it.
void chooseLanguage(ui::DialogServices& services);

} // namespace marvola
