// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::ui {

// How a dialog object talks to its open window, whatever front end shows it.
class DialogView {
  public:
    virtual ~DialogView() = default;
    virtual void setText(int id, std::string_view text) = 0;
    // At most maxChars characters (not bytes) of the control's text.
    virtual std::string text(int id, int maxChars = 9) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool isChecked(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    // Moves the keyboard focus to the control, as the front end shows it.
    virtual void setFocus(int id) = 0;
    virtual void end(int code) = 0;
};

// The end code of a dialog closed through the window system.
inline constexpr int kClosedByWindow = 2;

// A dialog object: names its template, fills its controls once they exist, has
// one handler per control id and ends with a code.
class Dialog {
  public:
    using Handler = std::function<void(DialogView&)>;

    explicit Dialog(std::string templateName) : templateName_(std::move(templateName)) {}
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    const std::string& templateName() const { return templateName_; }

    // Runs once the controls exist, before any input.
    virtual void setUp(DialogView&) {}

    // A click on a button, radio button or menu item.
    void command(int id, DialogView& view);
    // The ids that have a handler, in ascending order; any other command goes to
    // unhandled().
    std::vector<int> handledIds() const;

    // Runs after every command, once its handler is done: for whoever keeps
    // a copy of what the dialog changes and shows it while the dialog is open.
    void afterEveryCommand(std::function<void()> f) { afterCommand_ = std::move(f); }

    // The window was closed through the window system.
    virtual void closeRequested(DialogView& view) { view.end(kClosedByWindow); }

  protected:
    void on(int id, Handler handler) { handlers_[id] = std::move(handler); }
    // Handles a button that ends the dialog with its own id.
    void endsWith(int id) {
        on(id, [id](DialogView& v) { v.end(id); });
    }
    // A command no handler took.
    virtual void unhandled(int /*id*/, DialogView&) {}

  private:
    std::string templateName_;
    std::map<int, Handler> handlers_;
    std::function<void()> afterCommand_;
};

} // namespace marvola::ui
