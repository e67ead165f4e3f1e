// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvola {

// A dialog that only shows texts and ends with its button: the reports of the
// year end, the introduction page and the two information dialogs.
class ReportDialog : public ui::Dialog {
  public:
    using Texts = std::vector<std::pair<int, std::string>>;

    ReportDialog(std::string_view templateName, Texts texts, int continueId);
    void setUp(ui::DialogView& view) override;

  private:
    Texts texts_;
};

} // namespace marvola
