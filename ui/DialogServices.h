// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"
#include "ui/Picture.h"
#include "ui/ServiceWindows.h"

#include <string>
#include <string_view>

namespace marvola::ui {

// End codes of the service windows.
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

// The one interface through which the game asks for windows. Each front end
// implements it once; every call blocks until the player has answered.
class DialogServices {
  public:
    virtual ~DialogServices() = default;

    // Shows the dialog's template modally above the topmost window and returns
    // its end code.
    virtual int runModal(Dialog& dialog) = 0;
    // OK and Cancel, Cancel preselected; returns kOk or kCancel.
    virtual int question(std::string_view text, std::string_view caption) = 0;
    // OK only.
    virtual void error(std::string_view text, std::string_view caption) = 0;
    // The buffer is the initial text; OK copies at most maxChars characters into
    // it, anything else leaves it. Returns kOk or kCancel.
    virtual int textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                          int maxChars) = 0;
    // path holds a pattern ("*.sav") or a proposed name; on kOk it holds the
    // chosen path, with ".sav" added to a name without extension.
    virtual int fileChoice(FileMode mode, std::string_view caption, std::string& path) = 0;
    // The main window is hidden during the year end.
    virtual void setMainWindowVisible(bool visible) = 0;
    // A picture window, modal until the player clicks into it or closes it.
    virtual void showPicture(const PictureView& view) = 0;
    // A front end that only tells a picture's size spares reading its pixels.
    virtual bool drawsPictures() const { return true; }
    virtual void beep() {}
    // A word that needs no answer and must not stop play (an autosave that
    // failed): shown without blocking, where the front end has room for it.
    virtual void notice(std::string_view /*text*/) {}
};

} // namespace marvola::ui
