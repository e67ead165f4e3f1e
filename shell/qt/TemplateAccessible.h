// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Accessible.h"
#include "ui/DialogWindow.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace marvola::qt {

// A text of a template. It looks and works as any label; what a screen
// reader learns of it is its text and the controls it is read with
// (relations), so that no text of a window stands "unrelated" and the
// reader reads the window's description at opening instead of picking out
// the longer labels alone.
class TemplateLabel final : public QLabel {
  public:
    explicit TemplateLabel(QWidget* parent);
    // What this text is the label of: the figure it names or carries the unit
    // of, the control whose name reads it, else its window.
    QPointer<QWidget> labelFor;
    // The texts that label this one (a figure's label and unit).
    std::vector<QPointer<QWidget>> labelledBy;
};

// Gives a template window and its controls the names, descriptions and
// relations ui::accessible makes of the live model, and says what an event
// changed (Qt 6.4 has no announcement of its own: a notification that
// appears is what Orca speaks).
class TemplateAccessibility {
  public:
    TemplateAccessibility(const ui::DialogWindow& model, QWidget& window,
                          const std::vector<QWidget*>& widgets);
    ~TemplateAccessibility();
    TemplateAccessibility(const TemplateAccessibility&) = delete;
    TemplateAccessibility& operator=(const TemplateAccessibility&) = delete;

    // What the window says after its name: read when the reader asks, so
    // that no change event carries it (Qt 6.4 sends the object, not the
    // text, with a description's change, which the reader then says).
    const QString& windowDescription() const { return windowDescription_; }

    // Names and descriptions as the model stands now; only what changed is
    // set, since each change is an event the reader may speak.
    void update();
    // Before an event: the texts it may change.
    void takeTexts() { before_ = ui::accessible::texts(model_); }
    // After it: says what changed, through a notification that appears for
    // a moment (an object without size: nothing shows on the screen).
    // pressed: the id of the control clicked.
    void announceChanges(int pressed);
    // What the last announcement said; empty once it has gone.
    QString lastAnnouncement() const;

  private:
    void relate();
    QString descriptionOf(const QWidget* w) const;

    const ui::DialogWindow& model_;
    QWidget& window_;
    const std::vector<QWidget*>& widgets_;
    ui::accessible::Texts before_;
    QString windowDescription_;
    QPointer<QWidget> announcement_;
};

} // namespace marvola::qt
