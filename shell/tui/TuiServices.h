// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/ColorMatch.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/PictureLayer.h"
#include "ui/DialogServices.h"
#include "ui/DoubleClickGuard.h"
#include "ui/ServiceWindows.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marvola::tui {

// The dialog services on an ncurses screen. Every open dialog is one layer of
// a stack kept in the panel library's order; the bottom one is the main window.
class TuiServices final : public ui::DialogServices {
  public:
    int runModal(ui::Dialog& dialog) override;
    int question(std::string_view text, std::string_view caption) override;
    void error(std::string_view text, std::string_view caption) override;
    int textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                  int maxChars) override;
    int fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) override;
    void setMainWindowVisible(bool visible) override;
    void showPicture(const ui::PictureView& view) override;
    void beep() override;
    // In the hint line, until a key or its time is up.
    void notice(std::string_view text) override;

  private:
    using Clock = std::chrono::steady_clock;
    // Shows an open window modally above the others until it ends; bind gives
    // the layer the widgets the terminal adds.
    void show(ui::DialogWindow& window, const std::function<void(DialogLayer&)>& bind = {});
    // Opens a service window, laid out, and shows it; returns its end code.
    int runService(ui::ServiceWindow& box, const std::function<void(DialogLayer&)>& bind = {});
    void layoutAll();
    void drawAll();
    bool fits() const;
    // The colour pairs of the pictures and icons, made at the first need.
    PairCache& pairs();
    // The next input; the notice goes as it says.
    Input nextInput();
    // False for a press or release that the double-click rule keeps from the
    // window on top.
    bool pointerPasses(const Input& in);

    std::vector<DialogLayer*> stack_;
    PictureLayer* picture_ = nullptr; // above the stack while it is shown
    std::optional<PairCache> pairs_;  // kept for the screen's life
    bool mainVisible_ = true;
    bool tooSmall_ = false;
    bool statusShown_ = false; // the estate's line above the main window
    std::string notice_;
    Clock::time_point noticeSince_;
    // The second press of a double click, on the same cell, never reaches the
    // window its first press opened.
    ui::DoubleClickGuard clicks_{400, 0};
    Clock::time_point inputAt_;    // when the last input came, as far as known
    Clock::time_point inputTaken_; // when the one before it was taken
};

} // namespace marvola::tui
