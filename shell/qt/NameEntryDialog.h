#pragma once
#include <QDialog>

class QLineEdit;

namespace marvola::qt {

// The text input: a prompt, one line of at most maxChars characters, OK and
// Abbrechen. Only characters the saved game's code page holds can be typed.
class NameEntryDialog : public QDialog {
  public:
    NameEntryDialog(const QString& caption, const QString& prompt, const QString& text,
                    int maxChars, QWidget* parent);

    QString text() const;
    QLineEdit* edit() const { return edit_; }

  private:
    QLineEdit* edit_;
};

} // namespace marvola::qt
