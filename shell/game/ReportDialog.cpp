// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/ReportDialog.h"

namespace marvola {

ReportDialog::ReportDialog(std::string_view templateName, Texts texts, int continueId)
    : Dialog(std::string(templateName)), texts_(std::move(texts)) {
    endsWith(continueId);
}

// Goes through the texts in the order they were given, so if an id occurs twice the later text is
// set last.
void ReportDialog::setUp(ui::DialogView& view) {
    for (const auto& [id, text] : texts_)
        view.setText(id, text);
}

} // namespace marvola
