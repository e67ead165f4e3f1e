// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"

#include <QDialog>

class QLineEdit;

namespace marvola::qt {

// The text input of the services (ui::TextInputBox) in the desktop's own
// widgets: its caption, prompt, buttons and the edit field's capacity come from
// the box's controls, and its buttons and close box go to the model, which
// ends it. Only characters the saved game's code page holds can be typed.
class NameEntryDialog : public QDialog {
  public:
    NameEntryDialog(ui::DialogWindow& model, const QFont& font, QWidget* parent);

    QString text() const;
    QLineEdit* edit() const { return edit_; }

    // Esc and the close box close the box through the model.
    void reject() override;

  private:
    void press(int id);
    void endIfEnded();

    ui::DialogWindow& model_;
    QLineEdit* edit_ = nullptr;
};

} // namespace marvola::qt
