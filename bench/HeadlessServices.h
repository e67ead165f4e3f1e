// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/OpenDialog.h"
#include "ui/NullServices.h"

namespace marvola::bench {

// Answers every window at once, after its set-up has filled it in, so that a
// benchmark pays for building each report but never waits for a player.
class HeadlessServices final : public ui::NullServices {
  public:
    HeadlessServices() { replies.question = ui::kOk; }
    int runModal(ui::Dialog& dialog) override {
        ++dialogs;
        return resources::runFromTemplate(*this, dialog,
                                          [](ui::DialogWindow& window) { window.end(ui::kOk); });
    }

    long dialogs = 0;
};

} // namespace marvola::bench
