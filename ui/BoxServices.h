// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogServices.h"
#include "ui/ServiceWindows.h"

#include <string>

namespace marvola::ui {

// Dialog services whose question, error box and text input are the service
// windows of ServiceWindows.h, shown like any other window: the front ends
// that draw those from their templates (the script driver, the browser page)
// share them here.
class BoxServices : public DialogServices {
  public:
    int question(std::string_view text, std::string_view caption) override;
    void error(std::string_view text, std::string_view caption) override;
    int textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                  int maxChars) override;

  protected:
    // Shows the window modally above the others and returns its end code.
    virtual int runService(ServiceWindow& box) = 0;
    // A picture window's size as its PictureBox gives it, "" without a picture.
    static std::string pictureSize(const PictureView& view);
};

} // namespace marvola::ui
