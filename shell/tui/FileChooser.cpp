#include "shell/tui/FileChooser.h"

#include "persist/Autosave.h"
#include "persist/FileNames.h"
#include "resources/CellGrid.h"
#include "shell/tui/Colors.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/ServiceLayout.h"
#include "ui/Utf8.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace marvola::tui {

namespace fs = std::filesystem;
namespace grid = resources::grid;
namespace service = ui::service;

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

std::string germanSortKey(std::string_view name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            const auto d = static_cast<unsigned char>(name[i + 1]);
            const char* folded = nullptr;
            switch (d) {
            case 0x84: // Ä
            case 0xA4: // ä
                folded = "a";
                break;
            case 0x96: // Ö
            case 0xB6: // ö
                folded = "o";
                break;
            case 0x9C: // Ü
            case 0xBC: // ü
                folded = "u";
                break;
            case 0x9F: // ß
                folded = "ss";
                break;
            default:
                break;
            }
            if (folded != nullptr) {
                key += folded;
                ++i;
                continue;
            }
        }
        key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return key;
}

std::string shownName(std::string_view name, int width) {
    std::string out;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F)
            out += fmt::format("\\x{:02x}", c);
        else
            out += ch;
    }
    if (width <= 0)
        return {};
    if (static_cast<int>(ui::utf8Length(out)) <= width)
        return out;
    return ui::utf8Prefix(out, static_cast<std::size_t>(width - 1)) + "…";
}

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
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = germanSortKey(a);
        const std::string kb = germanSortKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    return out;
}

FileChooser::FileChooser(ui::DialogServices& services, ui::FileChoiceBox& box,
                         std::string_view path)
    : services_(services), box_(box) {
    const std::string given = trimmed(path);
    if (hasWildcard(given))
        pattern_ = given;
    else if (const auto ext = fs::path(given).extension().string(); !ext.empty())
        pattern_ = "*" + ext;
    auto& controls = box.controls();
    controls.push_back(grid::label(box.keep("Dateiname:"), 2, 1, 11));
    // The list follows the field, so that Tab goes from the name to the files.
    const auto edit = std::find_if(controls.begin(), controls.end(),
                                   [](const auto& c) { return c.id == service::kEdit; });
    const auto added = controls.insert(
        edit + 1, {grid::label(box.keep("Ordner und Dateien:"), 2, 3, 40),
                   {ui::ControlKind::Frame, ui::kNoId, "", grid::cells(2, 4, 52, 9)}});
    list_ = &*(added + 1);
    place(box, service::kEdit, grid::edit(service::kEdit, 13, 1, 41).rect);
    place(box, ui::kOk, grid::button(ui::kOk, "", 14, 14, 10).rect);
    place(box, ui::kCancel, grid::button(ui::kCancel, "", 28, 14, 15).rect);
    setCells(box, 56, 16);
    rows_ = 7;
    rescan();
}

void FileChooser::bind(DialogLayer& layer) {
    layer.bindWidget(list_, this);
}

void FileChooser::rescan() {
    files_.clear();
    std::error_code ec;
    if (folder_.empty())
        folder_ = fs::current_path(ec);
    // Up, the autosaves, the folders within, then the files.
    if (folder_.has_parent_path() && folder_.parent_path() != folder_)
        files_.push_back({"../", folder_.parent_path()});
    const fs::path autosaves = persist::autosaveFolder();
    if (!autosaves.empty() && fs::is_directory(autosaves, ec) && autosaves != folder_)
        files_.push_back({"[Autosicherungen]/", autosaves});
    std::vector<std::string> folders;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_directory(typeError) && !name.empty() && name[0] != '.')
            folders.push_back(name);
    }
    std::sort(folders.begin(), folders.end(), [](const std::string& a, const std::string& b) {
        const std::string ka = germanSortKey(a);
        const std::string kb = germanSortKey(b);
        return ka != kb ? ka < kb : a < b;
    });
    for (const auto& name : folders)
        files_.push_back({name + "/", folder_ / name});
    for (auto& name : matchingFiles(folder_.string(), pattern_))
        files_.push_back({std::move(name), {}});
    selected_ = -1;
    first_ = 0;
}

void FileChooser::enter(const fs::path& folder, ui::DialogView& view) {
    folder_ = folder.lexically_normal();
    rescan();
    view.setText(service::kEdit, "");
}

void FileChooser::select(int index, ui::DialogView& view) {
    if (files_.empty())
        return;
    selected_ = std::clamp(index, 0, static_cast<int>(files_.size()) - 1);
    if (selected_ < first_)
        first_ = selected_;
    if (selected_ >= first_ + rows_)
        first_ = selected_ - rows_ + 1;
    const Entry& e = files_[static_cast<std::size_t>(selected_)];
    if (e.folder.empty())
        view.setText(service::kEdit, e.name);
}

bool FileChooser::allowPress(int id, ui::DialogWindow& dialog) {
    if (id != ui::kOk || accept(dialog))
        return true;
    // Back to the name, to mend it.
    dialog.setFocus(service::kEdit);
    return false;
}

bool FileChooser::accept(ui::DialogWindow& dialog) {
    std::string name = trimmed(dialog.text(service::kEdit, ui::kPathCapacity));
    if (name.empty()) {
        services_.beep();
        return false;
    }
    if (hasWildcard(name)) {
        pattern_ = name;
        rescan();
        dialog.setText(service::kEdit, "");
        return false;
    }
    name = persist::withSavExtension(name);
    const std::string_view caption = box_.tpl().caption;
    std::error_code ec;
    const fs::path full = fs::absolute(folder_ / fs::path(name), ec);
    if (ec) {
        services_.error(fmt::format("Der Name \"{}\" ist kein gültiger Dateiname.", name), caption);
        return false;
    }
    if (fs::is_directory(full, ec)) {
        services_.error(fmt::format("\"{}\" ist ein Verzeichnis.", name), caption);
        return false;
    }
    if (box_.mode() == ui::FileMode::Open && !fs::exists(full, ec)) {
        services_.error(fmt::format("Die Datei \"{}\" wurde nicht gefunden.", name), caption);
        return false;
    }
    // A save over a file of the same name asks first; "Abbrechen" leaves the
    // file and the name as they are.
    if (box_.mode() == ui::FileMode::Save && fs::exists(full, ec) &&
        services_.question(ui::service::replaceQuestion(name), caption) != ui::kOk)
        return false;
    result_ = full.lexically_normal().string();
    return true;
}

void FileChooser::draw(WINDOW* win, const ui::CellRect& area, bool focused) {
    rows_ = std::max(1, area.rows);
    // The folder in the frame's top border, its end kept where it is long.
    {
        std::string path = shownName(folder_.string(), 1 << 20);
        const int room = area.cols - 4;
        const int n = static_cast<int>(ui::utf8Length(path));
        if (room > 1 && n > room) {
            std::size_t at = 0;
            for (int skip = n - room + 1; skip > 0 && at < path.size(); --skip)
                do
                    ++at;
                while (at < path.size() && (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80);
            path = "…" + path.substr(at);
        }
        if (room > 1) {
            wattrset(win, static_cast<int>(attrFor(Role::Dialog)));
            const std::string shown = " " + path + " ";
            mvwaddstr(win, area.row - 1, area.col + 1, shown.c_str());
        }
    }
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
        const auto& name = files_[static_cast<std::size_t>(index)].name;
        const std::string shown = shownName(name, area.cols - 2);
        mvwaddstr(win, area.row + i, area.col + 1, shown.c_str());
    }
    // Where the list stands, in the frame's bottom border.
    const int at = selected_ < 0 ? first_ + 1 : selected_ + 1;
    const std::string place = fmt::format(" {} von {} ", at, static_cast<int>(files_.size()));
    const int width = static_cast<int>(ui::utf8Length(place));
    if (width + 2 <= area.cols) {
        wattrset(win, static_cast<int>(attrFor(Role::Dialog)));
        mvwaddstr(win, area.row + area.rows, area.col + area.cols - width - 1, place.c_str());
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
    // A page from where the list stands; from no choice yet, the first page.
    case Key::PageUp:
        select(selected_ - rows_, dialog);
        return !files_.empty();
    case Key::PageDown:
        select(selected_ < 0 ? rows_ - 1 : selected_ + rows_, dialog);
        return !files_.empty();
    case Key::Home:
        select(0, dialog);
        return true;
    case Key::End:
        select(last, dialog);
        return true;
    case Key::Enter:
        // Enter goes into a folder; it takes the first file when none is
        // picked yet, then presses OK as anywhere else in the window.
        if (selected_ >= 0 && !files_[static_cast<std::size_t>(selected_)].folder.empty()) {
            enter(files_[static_cast<std::size_t>(selected_)].folder, dialog);
            return true;
        }
        if (selected_ < 0) {
            const auto file = std::find_if(files_.begin(), files_.end(),
                                           [](const Entry& e) { return e.folder.empty(); });
            if (file == files_.end())
                return false;
            select(static_cast<int>(file - files_.begin()), dialog);
        }
        return false;
    default:
        return false;
    }
}

int FileChooser::click(int row, ui::DialogWindow& dialog) {
    const int index = first_ + row;
    if (row < 0 || index >= static_cast<int>(files_.size()))
        return ui::kNoId;
    if (index == selected_) {
        if (const auto& e = files_[static_cast<std::size_t>(index)]; !e.folder.empty()) {
            enter(e.folder, dialog);
            return ui::kNoId;
        }
        return ui::kOk;
    }
    select(index, dialog);
    return ui::kNoId;
}

} // namespace marvola::tui
