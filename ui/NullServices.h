// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogServices.h"

#include <string>
#include <vector>

namespace marvola::ui {

// Dialog services without a screen: every service answers at once with a
// reply that can be set, and what was asked is kept, so that tests and
// benchmarks can run the game's code without a player.
class NullServices : public DialogServices {
  public:
    struct Replies {
        int modal = kClosedByWindow; // the end code of every dialog
        int question = kCancel;
        int textInput = kCancel;
        std::string text; // what an answered text input holds
        int fileChoice = kCancel;
        std::string path; // what an answered file choice holds
    };
    Replies replies;

    // What the game asked for, oldest first.
    std::vector<std::string> dialogs;   // template names
    std::vector<std::string> questions; // texts
    std::vector<std::string> errors;    // texts
    std::vector<std::string> pictures;  // captions
    bool mainWindowVisible = true;

    int runModal(Dialog& dialog) override {
        dialogs.push_back(dialog.templateName());
        return replies.modal;
    }
    int question(std::string_view text, std::string_view) override {
        questions.emplace_back(text);
        return replies.question;
    }
    void error(std::string_view text, std::string_view) override { errors.emplace_back(text); }
    int textInput(std::string_view, std::string_view, std::string& buffer, int) override {
        if (replies.textInput == kOk)
            buffer = replies.text;
        return replies.textInput;
    }
    int fileChoice(FileMode, std::string_view, std::string& path) override {
        if (replies.fileChoice == kOk)
            path = replies.path;
        return replies.fileChoice;
    }
    void setMainWindowVisible(bool visible) override { mainWindowVisible = visible; }
    void showPicture(const PictureView& view) override { pictures.emplace_back(view.caption); }
};

} // namespace marvola::ui
