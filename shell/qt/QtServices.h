// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogServices.h"

#include <QFont>
#include <QPointer>
#include <vector>

class QWidget;

namespace marvola::qt {

// The setting that keeps the folder of the last file chosen, where the next
// file choice starts.
inline constexpr char kLastFolderKey[] = "files/lastFolder";

class NoticeNote;
class TemplateDialog;

// The dialog services as real windows: each dialog a modal window of its own
// above the one before it, the first one the main window.
class QtServices final : public ui::DialogServices {
  public:
    explicit QtServices(QFont font);

    int runModal(ui::Dialog& dialog) override;
    int question(std::string_view text, std::string_view caption) override;
    void error(std::string_view text, std::string_view caption) override;
    int textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                  int maxChars) override;
    int fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) override;
    void setMainWindowVisible(bool visible) override;
    void showPicture(const ui::PictureView& view) override;
    void beep() override;
    void notice(std::string_view text) override;

    // The open dialogs, the main window first.
    const std::vector<TemplateDialog*>& openDialogs() const { return stack_; }

  private:
    // The window a new one opens above: the topmost one that is shown.
    QWidget* owner() const;

    QFont font_;
    std::vector<TemplateDialog*> stack_;
    // A newer notice takes the place of the one still shown.
    QPointer<NoticeNote> notice_;
};

} // namespace marvola::qt
