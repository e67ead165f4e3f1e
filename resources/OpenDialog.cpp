// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/OpenDialog.h"
#include "ui/Translate.h"

#include "resources/Templates.h"

namespace marvola::resources {

std::string missingTemplateText(std::string_view name) {
    const std::string args[] = {std::string(name)};
    return ui::fillPlaceholders(N_("Der Dialog \"{}\" ist nicht vorhanden."), args, 1);
}

int runFromTemplate(ui::DialogServices& services, ui::Dialog& dialog,
                    const std::function<void(ui::DialogWindow&)>& show) {
    // The lookup goes by the name the dialog itself gives, so that name must equal the one in its
    // template.
    const ui::DialogTemplate* tpl = findTemplate(dialog.templateName());
    if (tpl == nullptr) {
        services.error(missingTemplateText(dialog.templateName()), "Marvola");
        return ui::kClosedByWindow;
    }
    ui::DialogWindow window(*tpl, dialog);
    window.open();
    // Opening can already end the dialog; show is then skipped, and the end code set by that time
    // is still returned.
    if (!window.ended())
        show(window);
    return window.endCode();
}

} // namespace marvola::resources
