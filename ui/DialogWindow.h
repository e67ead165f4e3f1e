// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"
#include "ui/Template.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace marvola::ui {

// The live state of one control of an open dialog.
struct ControlState {
    const ControlTemplate* tpl;
    std::string text;
    bool checked = false;
    bool enabled = true;
};

// One open dialog: its template, the state of every control and the dialog
// object behind it. Front ends draw it and feed it the player's input; the rules
// only ever see it as a DialogView.
class DialogWindow final : public DialogView {
  public:
    DialogWindow(const DialogTemplate& tpl, Dialog& dialog);

    const DialogTemplate& tpl() const { return *tpl_; }
    const MenuTemplate* menu() const { return menu_; }
    Dialog& dialog() { return *dialog_; }
    const Dialog& dialog() const { return *dialog_; }
    std::vector<ControlState>& controls() { return controls_; }
    const std::vector<ControlState>& controls() const { return controls_; }

    // The control a click on id reaches: a radio button wins over a group box
    // that shares its id, any control over a fixed label.
    ControlState* find(int id);
    const ControlState* find(int id) const;
    // True when id is a command of the menu.
    bool hasMenuCommand(int id) const;

    // Runs the set-up hook; call once, when the window is about to be shown.
    void open();
    // A click: checks a radio button (unchecking its group), then runs the command.
    void click(int id);
    // The player's typing; cut to the edit field's capacity.
    void type(int id, std::string_view text);
    // The control a dialog asked to have the focus since the last call, as an
    // index into controls(); the front end moves its focus there.
    std::optional<int> takeFocusRequest() { return std::exchange(focusRequest_, std::nullopt); }
    void close();

    bool ended() const { return endCode_.has_value(); }
    int endCode() const { return endCode_.value_or(kClosedByWindow); }

    // DialogView
    void setText(int id, std::string_view text) override;
    std::string text(int id, int maxChars = 9) const override;
    void setChecked(int id, bool checked) override;
    bool isChecked(int id) const override;
    void setEnabled(int id, bool enabled) override;
    void setFocus(int id) override;
    void end(int code) override;

  private:
    const DialogTemplate* tpl_;
    Dialog* dialog_;
    const MenuTemplate* menu_;
    std::vector<ControlState> controls_;
    std::optional<int> endCode_;
    std::optional<int> focusRequest_;
};

} // namespace marvola::ui
