// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "shell/tui/FileList.h"
#include "shell/tui/Widget.h"
#include "ui/DialogServices.h"
#include "ui/ServiceWindows.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

class DialogLayer;

// A name as the list shows it in width cells: control characters escaped
// ("\n", "\t", "\x01"), a name too long cut with an ellipsis.
std::string shownName(std::string_view name, int width);

// Where a file choice given a path starts: in the path's own folder where it
// names one that is there (else the working folder), with the rest of the
// path in the name field, so that going to another folder takes the name
// along instead of a path that points back.
struct ChooserStart {
    std::filesystem::path folder;
    std::string field;
};
ChooserStart chooserStart(std::string_view path);

// The terminal's side of the file choice: it lays out the window of ui/ and
// adds the entries of the current folder, which the arrow keys, a first
// letter and Enter (or the mouse) pick. Going to another folder keeps what is
// in the name field. OK goes through only with a name that can be used: a
// pattern lists its files instead, a folder is gone into, a missing file is
// told in an error box, and saving over a file asks first.
class FileChooser final : public Widget {
  public:
    // path is what the window's field starts with: a pattern or a name, with
    // the folder to start in (see chooserStart). screenRows is the height the
    // window may take; the list grows into it. 0: the least height.
    FileChooser(ui::DialogServices& services, ui::FileChoiceBox& box, std::string_view path,
                int screenRows = 0);
    void bind(DialogLayer& layer);
    // The chosen file, absolute, with ".sav" added to a name without extension.
    const std::string& result() const { return result_; }

    // Widget
    Cell draw(WINDOW* win, const ui::CellRect& area, bool focused) override;
    bool key(const Input& in, ui::DialogWindow& dialog) override;
    bool fieldKey(int id, const Input& in, ui::DialogWindow& dialog) override;
    int click(int row, ui::DialogWindow& dialog) override;
    bool allowPress(int id, ui::DialogWindow& dialog) override;

    // The folder the list shows and names are taken in.
    const std::filesystem::path& folder() const { return folder_; }
    const std::vector<FileEntry>& entries() const { return files_; }

  private:
    bool accept(ui::DialogWindow& dialog);
    // The row the keys act on: the one picked, or the first shown, which the
    // list marks while it has the focus and nothing is picked yet.
    int current() const { return selected_ >= 0 ? selected_ : first_; }
    void select(int index, ui::DialogView& view);
    void enter(const std::filesystem::path& folder);
    void up();
    void rescan();

    ui::DialogServices& services_;
    ui::FileChoiceBox& box_;
    const ui::ControlTemplate* list_ = nullptr;
    std::string pattern_ = "*.sav";
    std::string proposed_; // the name the field started with, if not a pattern
    std::filesystem::path folder_;
    std::vector<FileEntry> files_;
    int selected_ = -1;
    int first_ = 0;
    int rows_ = 1;
    std::string result_;
};

} // namespace marvola::tui
