#pragma once
#include "shell/tui/ServiceDialogs.h"
#include "shell/tui/Widget.h"
#include "ui/DialogServices.h"

#include <string>
#include <vector>

namespace marvola::tui {

class DialogLayer;

// The files of a directory whose names match a pattern ("*.sav"), sorted.
std::vector<std::string> matchingFiles(const std::string& directory, const std::string& pattern);

// The file choice: a path field and the matching files of the current
// directory, which the arrow keys and Enter (or the mouse) pick.
class FileChooser final : public ui::Dialog, public Widget {
  public:
    static constexpr int kEdit = 10;
    static constexpr int kList = 20;

    FileChooser(ui::DialogServices& services, ui::FileMode mode, std::string_view caption,
                std::string_view path);
    const ui::DialogTemplate& tpl() const { return built_.tpl(); }
    void bind(DialogLayer& layer);
    void setUp(ui::DialogView& view) override;
    const std::string& result() const { return result_; }

    // Widget
    void draw(WINDOW* win, const ui::CellRect& area, bool focused) override;
    bool key(const Input& in, ui::DialogWindow& dialog) override;
    void click(int row, ui::DialogWindow& dialog) override;

  private:
    void accept(ui::DialogView& view);
    void select(int index, ui::DialogView& view);
    void rescan();

    ui::DialogServices& services_;
    ui::FileMode mode_;
    std::string caption_;
    BuiltTemplate built_;
    std::string pattern_ = "*.sav";
    std::string initialName_;
    std::vector<std::string> files_;
    int selected_ = -1;
    int first_ = 0;
    int rows_ = 1;
    std::string result_;
};

} // namespace marvola::tui
