// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/LanguageDialog.h"

#include "resources/MainWindowIds.h"

namespace marvola {

using namespace ids;

namespace {

// A static inside the function exists from the first call on, so a keeper can be set at any time;
// until then it is empty.
std::function<void(ui::Language)>& keeper() {
    static std::function<void(ui::Language)> keep;
    return keep;
}

} // namespace

// Starts from the language in force, so OK without a pick keeps it. The radio buttons change only
// chosen_.
LanguageDialog::LanguageDialog()
    : Dialog(std::string(language_choice::kName)), chosen_(ui::language()) {
    on(language_choice::kGerman, [this](ui::DialogView&) { chosen_ = ui::Language::German; });
    on(language_choice::kEnglish, [this](ui::DialogView&) { chosen_ = ui::Language::English; });
    endsWith(language_choice::kOk);
    endsWith(language_choice::kCancel);
}

void LanguageDialog::setUp(ui::DialogView& view) {
    const int current =
        chosen_ == ui::Language::German ? language_choice::kGerman : language_choice::kEnglish;
    view.setChecked(current, true);
    view.setFocus(current);
}

void setLanguageKeeper(std::function<void(ui::Language)> keep) {
    keeper() = std::move(keep);
}

void chooseLanguage(ui::DialogServices& services) {
    LanguageDialog dialog;
    // Any result but OK leaves both the language and the keeper untouched.
    if (services.runModal(dialog) != language_choice::kOk)
        return;
    ui::setLanguage(dialog.chosen());
    // Calling an empty std::function would throw, so without a keeper the choice is simply not
    // passed on.
    if (keeper())
        keeper()(dialog.chosen());
}

} // namespace marvola
