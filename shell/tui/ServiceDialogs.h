#pragma once
#include "ui/Dialog.h"
#include "ui/DialogServices.h"
#include "ui/Template.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

// A dialog template made at run time, for the service windows; it owns the
// texts its controls point into, so it must stay where it was made.
class BuiltTemplate {
  public:
    BuiltTemplate(std::string_view name, std::string_view caption);
    BuiltTemplate(const BuiltTemplate&) = delete;
    BuiltTemplate& operator=(const BuiltTemplate&) = delete;

    std::string_view keep(std::string_view text);
    void add(ui::ControlTemplate control);
    // Size in cells of the client area.
    void setSize(int cols, int rows);
    const ui::DialogTemplate& tpl() const { return tpl_; }

  private:
    std::string name_;
    std::string caption_;
    std::deque<std::string> texts_;
    std::vector<ui::ControlTemplate> controls_;
    ui::DialogTemplate tpl_;
};

// The question box (OK and Cancel, Cancel preselected) and the error box (OK).
class MessageBox final : public ui::Dialog {
  public:
    MessageBox(std::string_view text, std::string_view caption, bool withCancel);
    const ui::DialogTemplate& tpl() const { return built_.tpl(); }

  private:
    BuiltTemplate built_;
};

// A prompt and one edit field, OK and Cancel.
class TextInputBox final : public ui::Dialog {
  public:
    static constexpr int kEdit = 10;
    TextInputBox(std::string_view caption, std::string_view prompt, std::string_view initial,
                 int maxChars);
    const ui::DialogTemplate& tpl() const { return built_.tpl(); }
    void setUp(ui::DialogView& view) override;
    const std::string& result() const { return result_; }

  private:
    BuiltTemplate built_;
    std::string initial_;
    std::string result_;
    int maxChars_;
};

// The widest hard line of a text, in characters.
int widestLine(std::string_view text);

} // namespace marvola::tui
