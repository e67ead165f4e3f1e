#include "shell/game/ReportDialog.h"

namespace marvola {

ReportDialog::ReportDialog(std::string templateName, Texts texts, int continueId)
    : Dialog(std::move(templateName)), texts_(std::move(texts)) {
    endsWith(continueId);
}

void ReportDialog::setUp(ui::DialogView& view) {
    for (const auto& [id, text] : texts_)
        view.setText(id, text);
}

} // namespace marvola
