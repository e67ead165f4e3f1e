// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/Templates.h"
#include "ui/DialogWindow.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::testing {

// Dialog services that open each dialog from its real template and play a
// queue of the player's steps into it, so that the dialog objects run exactly as
// in a front end. A dialog still open when the steps run out fails the test.
class ScriptedServices final : public ui::NullServices {
  public:
    using Check = std::function<void(const ui::DialogWindow&)>;

    ScriptedServices& click(int id) {
        return step([id](ui::DialogWindow& w) {
            const auto* c = w.find(id);
            if (c == nullptr || !ui::isClickable(c->tpl->kind) || !c->enabled) {
                ADD_FAILURE() << "no enabled button or radio " << id << " in " << w.tpl().name;
                return;
            }
            w.click(id);
        });
    }
    ScriptedServices& type(int id, std::string text) {
        return step([id, text](ui::DialogWindow& w) {
            const auto* c = w.find(id);
            if (c == nullptr || c->tpl->kind != ui::ControlKind::Edit) {
                ADD_FAILURE() << "no edit " << id << " in " << w.tpl().name;
                return;
            }
            w.type(id, text);
        });
    }
    ScriptedServices& close() {
        return step([](ui::DialogWindow& w) { w.close(); });
    }
    // The control shows exactly this text now.
    ScriptedServices& expect(int id, std::string text) {
        return step([id, text](ui::DialogWindow& w) {
            EXPECT_EQ(w.text(id, 1000), text) << "control " << id << " of " << w.tpl().name;
        });
    }
    ScriptedServices& expectChecked(int id, bool checked = true) {
        return step([id, checked](ui::DialogWindow& w) {
            EXPECT_EQ(w.isChecked(id), checked) << "radio " << id << " of " << w.tpl().name;
        });
    }
    // The dialog open now is made from this template.
    ScriptedServices& in(std::string_view name) {
        return step(
            [name = std::string(name)](ui::DialogWindow& w) { EXPECT_EQ(w.tpl().name, name); });
    }
    // The command reaches the dialog object as a click would, even where the
    // window would not let the player click.
    ScriptedServices& command(int id) {
        return step([id](ui::DialogWindow& w) { w.dialog().command(id, w); });
    }
    ScriptedServices& check(Check c) {
        return step([c](ui::DialogWindow& w) { c(w); });
    }

    int runModal(ui::Dialog& dialog) override {
        opened.push_back(dialog.templateName());
        const auto* tpl = resources::findTemplate(dialog.templateName());
        if (tpl == nullptr)
            throw std::runtime_error("no template " + dialog.templateName());
        ui::DialogWindow window(*tpl, dialog);
        window.open();
        while (!window.ended()) {
            if (steps_.empty())
                throw std::runtime_error("the steps ran out in " + dialog.templateName());
            auto s = std::move(steps_.front());
            steps_.pop_front();
            s(window);
        }
        return window.endCode();
    }

    bool done() const { return steps_.empty(); }

    std::vector<std::string> opened;

  private:
    ScriptedServices& step(std::function<void(ui::DialogWindow&)> s) {
        steps_.push_back(std::move(s));
        return *this;
    }

    std::deque<std::function<void(ui::DialogWindow&)>> steps_;
};

} // namespace marvola::testing
