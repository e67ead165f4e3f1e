// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/qt/DialogUnits.h"
#include "shell/qt/TemplateAccessible.h"
#include "ui/DialogWindow.h"
#include "ui/KeyboardRule.h"

#include <QDialog>
#include <vector>

class QMenuBar;
class QFrame;
class QKeyEvent;

namespace marvola::qt {

// The one window for every dialog template: a widget at each control's
// rectangle, the menu bar when the template has a menu. It only shows the live
// model of the dialog and hands it the player's input; after every event it
// takes all texts, marks and enabled states back from the model, and it ends
// once the model has ended. Its keys follow ui::keyboard alone: neither the
// widgets nor QDialog press, move or close anything by themselves.
class TemplateDialog : public QDialog {
    Q_OBJECT
  public:
    // Without a parent the window is a main window of its own: a task bar entry,
    // a minimise box.
    TemplateDialog(ui::DialogWindow& model, const QFont& font, QWidget* parent);

    ui::DialogWindow& model() { return model_; }
    const DialogUnits& units() const { return units_; }
    // The widget of the model's control at index i.
    QWidget* controlWidget(std::size_t i) const { return widgets_[i]; }
    // The area the controls are placed on (below the menu bar, if any).
    QWidget* canvas() const;
    QMenuBar* menuBar() const { return menuBar_; }
    // The index of the control that has the window's focus, or
    // ui::keyboard::kNone.
    int focusedControl() const;

    // Takes every control's text, mark and enabled state from the model.
    void sync();

    // Hiding a dialog ends its exec(); a window the services hide for a while
    // (the main window during the year end) must be run again once shown.
    void setHiddenForAWhile(bool hidden);
    bool takeWasHidden();
    // A window opened above this one has closed: once the event that opened
    // it is done, the focus goes back where it was before that event.
    void childClosed() { childClosed_ = true; }

  public slots:
    // Whatever asks the window to go away asks the model, as the close box does.
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // Draws the caption and the menu again after a change of language.
    void followLanguage();
    QWidget* makeControl(const ui::ControlState& control, QWidget* canvas);
    void buildMenuBar();
    void clicked(int id);
    void edited(std::size_t index, const QString& text);
    void closeRequested();
    void afterEvent(int restoreFocus = ui::keyboard::kNone);
    // True when the rule took the key; the widget must then not see it.
    bool handleKey(const QKeyEvent& event);
    void press(int index);
    bool focusControl(int index, Qt::FocusReason reason);
    void keepFocusOnAStop();
    void showEnterTarget();

    ui::DialogWindow& model_;
    DialogUnits units_;
    QFrame* canvas_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<QWidget*> widgets_;
    TemplateAccessibility accessibility_{model_, *this, widgets_};
    bool wasHidden_ = false;
    bool childClosed_ = false;
    // Where the focus was when a mouse button went down on a control, before
    // Qt moved it there.
    int focusBeforeClick_ = ui::keyboard::kNone;
    int lastFocused_ = ui::keyboard::kNone;
    bool syncing_ = false;
    // The language the caption and the menu were last drawn in.
    unsigned shownLanguage_ = 0;
};

} // namespace marvola::qt
