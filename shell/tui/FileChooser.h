#pragma once
#include "shell/tui/Widget.h"
#include "ui/DialogServices.h"
#include "ui/ServiceWindows.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

class DialogLayer;

// The files of a directory whose names match a pattern ("*.sav"), sorted as
// German word lists are, whatever locale the machine has.
std::vector<std::string> matchingFiles(const std::string& directory, const std::string& pattern);

// What a name sorts by: letters folded to lower case, Ä, Ö and Ü as A, O and
// U, ß as ss. Names equal by it fall back to their bytes.
std::string germanSortKey(std::string_view name);

// A name as the list shows it in width cells: control characters escaped
// ("\n", "\t", "\x01"), a name too long cut with an ellipsis.
std::string shownName(std::string_view name, int width);

// The terminal's side of the file choice: it lays out the window of ui/ and
// adds the matching files of the current directory, which the arrow keys and
// Enter (or the mouse) pick. OK goes through only with a name that can be
// used: a pattern lists its files instead, a missing file or a directory is
// told in an error box, and saving over a file asks first.
class FileChooser final : public Widget {
  public:
    // path is what the window's field starts with: a pattern or a name.
    FileChooser(ui::DialogServices& services, ui::FileChoiceBox& box, std::string_view path);
    void bind(DialogLayer& layer);
    // The chosen file, absolute, with ".sav" added to a name without extension.
    const std::string& result() const { return result_; }

    // Widget
    void draw(WINDOW* win, const ui::CellRect& area, bool focused) override;
    bool key(const Input& in, ui::DialogWindow& dialog) override;
    int click(int row, ui::DialogWindow& dialog) override;
    bool allowPress(int id, ui::DialogWindow& dialog) override;

    // The folder the list shows and names are taken in.
    const std::filesystem::path& folder() const { return folder_; }

  private:
    // One line of the list: a folder to go to (name ends in "/") or a file.
    struct Entry {
        std::string name;
        std::filesystem::path folder; // empty for a file
    };
    bool accept(ui::DialogWindow& dialog);
    void select(int index, ui::DialogView& view);
    void enter(const std::filesystem::path& folder, ui::DialogView& view);
    void rescan();

    ui::DialogServices& services_;
    ui::FileChoiceBox& box_;
    const ui::ControlTemplate* list_ = nullptr;
    std::string pattern_ = "*.sav";
    std::filesystem::path folder_;
    std::vector<Entry> files_;
    int selected_ = -1;
    int first_ = 0;
    int rows_ = 1;
    std::string result_;
};

} // namespace marvola::tui
