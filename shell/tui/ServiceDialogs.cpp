/*
 * Builds the message and input windows out of run-time text. Each constructor measures and wraps
 * its text to a clamped width, derives the rows and columns below it from the number of lines, and
 * collects the controls in a BuiltTemplate, which tpl() then hands out. The edit field's starting
 * text is not part of the template: setUp writes it through the DialogView, and the OK handler
 * reads the field back into result_.
 */
#include "shell/tui/ServiceDialogs.h"

#include "resources/CellGrid.h"
#include "ui/TextLayout.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::tui {

namespace grid = resources::grid;

BuiltTemplate::BuiltTemplate(std::string_view name, std::string_view caption)
    : name_(name), caption_(caption), tpl_{name_, caption_, 0, 0, {}, true, nullptr} {}

// A deque leaves its elements in place when it grows at the end, so views returned earlier stay
// valid.
std::string_view BuiltTemplate::keep(std::string_view text) {
    texts_.emplace_back(text);
    return texts_.back();
}

// The template's controls are assigned again after each push, so tpl() includes the newest one.
void BuiltTemplate::add(ui::ControlTemplate control) {
    controls_.push_back(control);
    tpl_.controls = controls_;
}

// A cell is 4 units wide and 8 high: 41 x 6 cells become 164 x 48.
void BuiltTemplate::setSize(int cols, int rows) {
    tpl_.width = cols * 4;
    tpl_.height = rows * 8;
}

int widestLine(std::string_view text) {
    int widest = 0;
    for (const auto& line : ui::wrapText(text, 1 << 20))
        widest = std::max(widest, static_cast<int>(ui::utf8Length(line)));
    return widest;
}

namespace {

constexpr std::string_view kOkText = "OK";
constexpr std::string_view kCancelText = "Abbrechen";
constexpr int kOkCols = 10;
constexpr int kCancelCols = 15;

// OK (and Cancel) centred in a row of a client area cols wide.
void addButtons(BuiltTemplate& t, int cols, int row, bool withCancel, bool cancelDefault) {
    const int width = kOkCols + (withCancel ? 2 + kCancelCols : 0);
    const int col = (cols - width) / 2;
    t.add(
        grid::button(ui::kOk, kOkText, col, row, kOkCols, cancelDefault ? ui::None : ui::Default));
    if (withCancel)
        t.add(grid::button(ui::kCancel, kCancelText, col + kOkCols + 2, row, kCancelCols,
                           cancelDefault ? ui::Default : ui::None));
}

} // namespace

MessageBox::MessageBox(std::string_view text, std::string_view caption, bool withCancel)
    : Dialog("MELDUNG"), built_("MELDUNG", caption) {
    const int iconCols = withCancel ? 7 : 0;
    const int width = std::clamp(widestLine(text), 20, 64);
    const int lines = std::max(1, static_cast<int>(ui::wrapText(text, width).size()));
    const int cols = std::max(2 + iconCols + width + 2, kOkCols + kCancelCols + 6);
    if (withCancel)
        built_.add(grid::icon(ui::kNoId, "stop", 2, 1));
    built_.add(grid::block(ui::kNoId, built_.keep(text), 2 + iconCols, 1, width, lines));
    // The icon counts as two rows, so a one-line question has its buttons in row 1 + 2 + 1 = 4.
    const int buttonRow = 1 + std::max(lines, withCancel ? 2 : 1) + 1;
    addButtons(built_, cols, buttonRow, withCancel, withCancel);
    built_.setSize(cols, buttonRow + 2);
    endsWith(ui::kOk);
    endsWith(ui::kCancel);
}

TextInputBox::TextInputBox(std::string_view caption, std::string_view prompt,
                           std::string_view initial, int maxChars)
    : Dialog("EINGABE"), built_("EINGABE", caption), initial_(initial), maxChars_(maxChars) {
    const int field = std::clamp(maxChars + 1, 20, 60);
    // field is at most 60, which keeps the lower bound of this clamp from passing the upper one.
    const int width = std::clamp(widestLine(prompt), field, 60);
    const int lines = std::max(1, static_cast<int>(ui::wrapText(prompt, width).size()));
    const int cols = std::max(width + 4, kOkCols + kCancelCols + 6);
    built_.add(grid::block(ui::kNoId, built_.keep(prompt), 2, 1, width, lines));
    built_.add(grid::edit(kEdit, 2, lines + 2, field));
    addButtons(built_, cols, lines + 4, true, false);
    built_.setSize(cols, lines + 6);
    // The text is read before the window ends; after Cancel result_ stays empty.
    on(ui::kOk, [this](ui::DialogView& v) {
        result_ = v.text(kEdit, maxChars_);
        v.end(ui::kOk);
    });
    endsWith(ui::kCancel);
}

void TextInputBox::setUp(ui::DialogView& view) {
    // A negative limit counts as 0, since the cast would turn it into a huge length.
    view.setText(kEdit, ui::utf8Prefix(initial_, static_cast<std::size_t>(std::max(0, maxChars_))));
}

} // namespace marvola::tui
