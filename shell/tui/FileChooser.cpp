#include "shell/tui/FileChooser.h"

#include "persist/FileNames.h"
#include "resources/CellGrid.h"
#include "shell/tui/Colors.h"
#include "shell/tui/DialogLayer.h"
#include "ui/Utf8.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace marvola::tui {

namespace fs = std::filesystem;
namespace grid = resources::grid;

namespace {

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

std::string trimmed(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    return std::string(s.substr(b, s.find_last_not_of(' ') - b + 1));
}

} // namespace

std::vector<std::string> matchingFiles(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = it->path().filename().string();
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0)
            out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

FileChooser::FileChooser(ui::DialogServices& services, ui::FileMode mode, std::string_view caption,
                         std::string_view path)
    : Dialog("DATEIWAHL"), services_(services), mode_(mode), caption_(caption),
      built_("DATEIWAHL", caption) {
    const std::string given = trimmed(path);
    if (hasWildcard(given)) {
        pattern_ = given;
    } else if (!given.empty()) {
        initialName_ = given;
        if (const auto ext = fs::path(given).extension().string(); !ext.empty())
            pattern_ = "*" + ext;
    }
    built_.add(grid::label(built_.keep("Dateiname:"), 2, 1, 11));
    built_.add(grid::edit(kEdit, 13, 1, 41));
    built_.add(grid::label(built_.keep("Dateien im aktuellen Verzeichnis:"), 2, 3, 40));
    built_.add({ui::ControlKind::Frame, kList, "", grid::cells(2, 4, 52, 9)});
    built_.add(grid::button(ui::kOk, "OK", 14, 14, 10, ui::Default));
    built_.add(grid::button(ui::kCancel, "Abbrechen", 28, 14, 15));
    built_.setSize(56, 16);
    rows_ = 7;
    on(ui::kOk, [this](ui::DialogView& v) { accept(v); });
    endsWith(ui::kCancel);
    rescan();
}

void FileChooser::bind(DialogLayer& layer) {
    layer.bindWidget(kList, this);
    layer.setEditCapacity(kEdit, 255);
}

void FileChooser::setUp(ui::DialogView& view) {
    view.setText(kEdit, initialName_);
}

void FileChooser::rescan() {
    files_ = matchingFiles(".", pattern_);
    selected_ = -1;
    first_ = 0;
}

void FileChooser::select(int index, ui::DialogView& view) {
    if (files_.empty())
        return;
    selected_ = std::clamp(index, 0, static_cast<int>(files_.size()) - 1);
    if (selected_ < first_)
        first_ = selected_;
    if (selected_ >= first_ + rows_)
        first_ = selected_ - rows_ + 1;
    view.setText(kEdit, files_[static_cast<std::size_t>(selected_)]);
}

void FileChooser::accept(ui::DialogView& view) {
    std::string name = trimmed(view.text(kEdit, 255));
    if (name.empty()) {
        services_.beep();
        return;
    }
    if (hasWildcard(name)) {
        pattern_ = name;
        rescan();
        view.setText(kEdit, "");
        return;
    }
    name = persist::withSavExtension(name);
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(name), ec);
    if (ec) {
        services_.error(fmt::format("Der Name \"{}\" ist kein gültiger Dateiname.", name),
                        caption_);
        return;
    }
    if (fs::is_directory(full, ec)) {
        services_.error(fmt::format("\"{}\" ist ein Verzeichnis.", name), caption_);
        return;
    }
    if (mode_ == ui::FileMode::Open && !fs::exists(full, ec)) {
        services_.error(fmt::format("Die Datei \"{}\" wurde nicht gefunden.", name), caption_);
        return;
    }
    result_ = full.lexically_normal().string();
    view.end(ui::kOk);
}

void FileChooser::draw(WINDOW* win, const ui::CellRect& area, bool focused) {
    rows_ = std::max(1, area.rows);
    if (files_.empty()) {
        wattrset(win, static_cast<int>(attrFor(Role::Disabled)));
        const std::string none = fmt::format("(keine Dateien \"{}\")", pattern_);
        mvwaddnstr(win, area.row, area.col + 1, none.c_str(), area.cols - 2);
        return;
    }
    for (int i = 0; i < rows_ && first_ + i < static_cast<int>(files_.size()); ++i) {
        const int index = first_ + i;
        const bool on = index == selected_ || (selected_ < 0 && focused && index == first_);
        const attr_t a =
            on ? attrFor(focused ? Role::Focus : Role::MenuBar) : attrFor(Role::Dialog);
        wattrset(win, static_cast<int>(a));
        mvwhline(win, area.row + i, area.col, ' ', area.cols);
        const auto& name = files_[static_cast<std::size_t>(index)];
        const std::string shown =
            ui::utf8Prefix(name, static_cast<std::size_t>(std::max(0, area.cols - 2)));
        mvwaddstr(win, area.row + i, area.col + 1, shown.c_str());
    }
    wattrset(win, A_NORMAL);
}

bool FileChooser::key(const Input& in, ui::DialogWindow& dialog) {
    const int last = static_cast<int>(files_.size()) - 1;
    switch (in.key) {
    case Key::Up:
        if (selected_ <= 0)
            return false; // up and out of the list
        select(selected_ - 1, dialog);
        return true;
    case Key::Down:
        select(selected_ + 1, dialog);
        return !files_.empty();
    case Key::Home:
        select(0, dialog);
        return true;
    case Key::End:
        select(last, dialog);
        return true;
    case Key::Enter:
        if (selected_ < 0) {
            if (files_.empty())
                return false;
            select(0, dialog);
        }
        dialog.click(ui::kOk);
        return true;
    default:
        return false;
    }
}

void FileChooser::click(int row, ui::DialogWindow& dialog) {
    const int index = first_ + row;
    if (row < 0 || index >= static_cast<int>(files_.size()))
        return;
    if (index == selected_) {
        dialog.click(ui::kOk);
        return;
    }
    select(index, dialog);
}

} // namespace marvola::tui
