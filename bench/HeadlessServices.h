#pragma once
#include "resources/Templates.h"
#include "ui/DialogServices.h"
#include "ui/DialogWindow.h"

namespace marvola::bench {

// Answers every window at once, after its set-up has filled it in, so that a
// benchmark pays for building each report but never waits for a player.
class HeadlessServices final : public ui::DialogServices {
  public:
    int runModal(ui::Dialog& dialog) override {
        const ui::DialogTemplate* tpl = resources::findTemplate(dialog.templateName());
        if (tpl == nullptr)
            return ui::kClosedByWindow;
        ui::DialogWindow window(*tpl, dialog);
        window.open();
        ++dialogs;
        return ui::kOk;
    }
    int question(std::string_view, std::string_view) override { return ui::kOk; }
    void error(std::string_view, std::string_view) override {}
    int textInput(std::string_view, std::string_view, std::string&, int) override {
        return ui::kOk;
    }
    int fileChoice(ui::FileMode, std::string_view, std::string&) override { return ui::kCancel; }
    void setMainWindowVisible(bool) override {}
    void showPicture(const ui::PictureView&) override {}

    long dialogs = 0;
};

} // namespace marvola::bench
