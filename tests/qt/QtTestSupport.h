// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/qt/TemplateDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace marvola::qt::testing {

// The window an id names in a template window: a button or radio button before
// a group box of the same id.
QWidget* controlById(TemplateDialog& dialog, int id);

// What is wrong with the window as drawn: a control hidden, outside the
// window, overlapping another (group boxes and frames hold others), a text cut,
// an icon without a drawing. Empty when all is well.
std::vector<std::string> layoutFaults(TemplateDialog& dialog);

// With MARVOLA_SCREENSHOTS set to a folder, writes the window there as
// name.png, for a look by eye.
void saveScreenshot(QWidget& window, const QString& name);

// The template window a Player step is handed.
TemplateDialog& asDialog(QWidget& w);
// The push button with that text, or nullptr.
QPushButton* buttonWithText(QWidget& w, const QString& text);
// A real mouse click on the push button with that text; a failure where there is none.
void click(QWidget& window, const QString& text);
// A real mouse click on the control.
void clickControl(TemplateDialog& dialog, int id);
// A menu command, chosen as the player chooses it from the menu bar.
void chooseMenu(TemplateDialog& dialog, int id);
// A click on the button that Enter presses: in a template window the rule's,
// in the other windows Qt's default button.
void pressDefault(QWidget& window);
// The open window of that name, shown or not.
QWidget* windowNamed(const QString& name);
// The shown text of a static text or button.
QString shownText(TemplateDialog& dialog, int id);

// Plays the player's part while the program sits in its modal windows: each
// step waits for the window of its name (a template name, "question", "error",
// "textInput", "fileChoice" or "picture") to be the active modal one, then acts
// on it. A step's action runs from the event loop, so that it may open further
// windows. A window that no step awaits is answered by its standing handler,
// if it has one. A script that waits too long for a window ends the test
// program with a message instead of hanging.
class Player {
  public:
    using Action = std::function<void(QWidget&)>;

    Player& then(std::string windowName, Action action);
    Player& whenever(std::string windowName, Action action);
    // Starts watching; the steps run while the caller blocks in a modal loop.
    void start();
    bool finished() const { return next_ >= steps_.size(); }
    // The names of the windows seen, in order.
    const std::vector<std::string>& seen() const { return seen_; }

  private:
    void poll();

    struct Step {
        std::string name;
        Action action;
    };
    void act(QWidget* window, const std::string& name, const Action& action);

    std::vector<Step> steps_;
    std::vector<Step> standing_;
    std::size_t next_ = 0;
    // Windows whose action is still running (in a nested loop).
    std::vector<QPointer<QWidget>> busy_;
    QTimer timer_;
    int idleTicks_ = 0;
    std::vector<std::string> seen_;
};

} // namespace marvola::qt::testing
