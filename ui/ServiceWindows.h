// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"
#include "ui/Template.h"
#include "ui/Translate.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

// The windows of the dialog services, the same in every front end: their
// names, control ids, texts and limits. The script driver lists them as they
// are; the terminal gives their controls places (layOut) before it shows them;
// the desktop may show them with its own widgets, reading the texts and limits
// from here.
namespace marvola::ui {

enum class FileMode { Open, Save };

namespace service {
inline constexpr std::string_view kQuestion = "MESSAGEBOX";
inline constexpr std::string_view kError = "ERRORBOX";
inline constexpr std::string_view kInput = "INPUT";
inline constexpr std::string_view kOpenFile = "OPENFILE";
inline constexpr std::string_view kSaveFile = "SAVEFILE";
inline constexpr std::string_view kPicture = "PICTURE";

// The message or the prompt; a picture window's picture.
inline constexpr int kText = 0;
// The text input's buffer; the file choice's pattern or name.
inline constexpr int kEdit = 100;
// The buttons end the window with their ids: OK 1, "Abbrechen" 2.
inline constexpr std::string_view kOkText = N_("OK");
inline constexpr std::string_view kCancelText = N_("Abbrechen");
// What a file choice for saving asks before it replaces a file of that name.
std::string replaceQuestion(std::string_view fileName);
} // namespace service

// A service window: a template made for one call, whose caption and texts are
// the caller's, and the dialog object behind it. Every button ends it with its
// own id. It must stay where it was made: its template points into it.
class ServiceWindow : public Dialog {
  public:
    ServiceWindow(const ServiceWindow&) = delete;
    ServiceWindow& operator=(const ServiceWindow&) = delete;

    const DialogTemplate& tpl() const { return tpl_; }
    // The controls, for a front end that gives them their places, or adds
    // controls of its own (without an id), before the window is opened.
    std::vector<ControlTemplate>& controls() { return controls_; }
    void setSize(int width, int height);
    // Keeps a text for a control the front end adds.
    std::string_view keep(std::string_view text);
    // Call after changing controls().
    void commit();

    // The control with id, or nullptr.
    const ControlTemplate* control(int id) const;

  protected:
    ServiceWindow(std::string_view name, std::string_view caption);
    void add(ControlKind kind, int id, std::string_view text, uint16_t style = None,
             int capacity = kDefaultEditCapacity);

  private:
    std::string name_;
    std::string caption_;
    std::deque<std::string> texts_;
    std::vector<ControlTemplate> controls_;
    DialogTemplate tpl_;
};

// The question box: the text, OK and "Abbrechen", "Abbrechen" preselected.
class QuestionBox final : public ServiceWindow {
  public:
    QuestionBox(std::string_view text, std::string_view caption);
};

// An error box: the text and OK.
class ErrorBox final : public ServiceWindow {
  public:
    ErrorBox(std::string_view text, std::string_view caption);
};

// The text input: the prompt, one edit field of at most maxChars characters
// that starts with initial, OK and "Abbrechen".
class TextInputBox final : public ServiceWindow {
  public:
    TextInputBox(std::string_view caption, std::string_view prompt, std::string_view initial,
                 int maxChars);
    void setUp(DialogView& view) override;
    // What the field held when OK was pressed.
    const std::string& result() const { return result_; }
    int capacity() const { return capacity_; }

  private:
    std::string initial_;
    std::string result_;
    int capacity_;
};

// The file choice: one edit field with the pattern or proposed name, up to
// any path the system allows, OK and "Abbrechen".
class FileChoiceBox final : public ServiceWindow {
  public:
    FileChoiceBox(FileMode mode, std::string_view caption, std::string_view path);
    void setUp(DialogView& view) override;
    FileMode mode() const { return mode_; }
    // What the field held when OK was pressed.
    const std::string& result() const { return result_; }

  private:
    FileMode mode_;
    std::string initial_;
    std::string result_;
};

// A picture window, as a window of the services: one picture control whose
// text is the picture's size, "WIDTHxHEIGHT", or empty without a picture.
class PictureBox final : public ServiceWindow {
  public:
    PictureBox(std::string_view caption, std::string_view size);
};

} // namespace marvola::ui
