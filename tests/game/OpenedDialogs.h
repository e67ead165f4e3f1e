// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "actions/KeypadDialog.h"
#include "resources/Templates.h"
#include "sim/Random.h"
#include "ui/DialogWindow.h"
#include "ui/NullServices.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvola::testing {

// A dialog as it was opened: its template and the ids it handles.
struct SeenDialog {
    std::string name;
    std::vector<int> handled;
    bool keypad; // keys go to the calculator without handlers

    explicit SeenDialog(const ui::Dialog& d)
        : name(d.templateName()), handled(d.handledIds()),
          keypad(dynamic_cast<const KeypadDialog*>(&d) != nullptr) {}
};

// Opens every dialog the game shows in a window of its template, as a front
// end does, and keeps what it handles. The queued clicks are made, in order,
// in the next dialogs made from their templates; the command is sent even
// where a disabled button would not let the player click.
class OpenedDialogs final : public ui::NullServices {
  public:
    std::vector<SeenDialog> opened;

    OpenedDialogs& press(std::string_view templateName, int id) {
        presses_.emplace_back(std::string(templateName), id);
        return *this;
    }
    bool pressed() const { return presses_.empty(); }

    int runModal(ui::Dialog& dialog) override {
        opened.emplace_back(dialog);
        if (!presses_.empty() && presses_.front().first == dialog.templateName()) {
            const int id = presses_.front().second;
            presses_.pop_front();
            const auto* tpl = resources::findTemplate(dialog.templateName());
            if (tpl == nullptr)
                throw std::runtime_error("no template " + dialog.templateName());
            ui::DialogWindow window(*tpl, dialog);
            window.open();
            window.click(id);
            if (window.ended())
                return window.endCode();
        }
        return NullServices::runModal(dialog);
    }

  private:
    std::deque<std::pair<std::string, int>> presses_;
};

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

} // namespace marvola::testing
