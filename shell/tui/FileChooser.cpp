// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/FileChooser.h"

#include "persist/Autosave.h"
#include "persist/FileNames.h"
#include "resources/CellGrid.h"
#include "shell/tui/Colors.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/ServiceLayout.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace marvola::tui {

namespace fs = std::filesystem;
namespace grid = resources::grid;
namespace service = ui::service;

namespace {

// Lists a folder inside a file dialog, moves a choice through the list and decides on OK whether
// the name can be used. The constructor splits the path, lays out the window and fills files_
// through rescan, which also runs after each change of folder or pattern. Keys and clicks go
// through select, which copies a file's name into the edit field. accept reads that field, not the
// selection, and sets result_ as its last step. bind connects the list's control to this object.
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

std::string shownName(std::string_view name, int width) {
    std::string out;
    // Control characters are escaped before the width is measured, so an escape counts with all
    // its letters. Bytes from 0x80 up pass unchanged, which keeps UTF-8 whole.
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
    // The ellipsis takes one of the cells, hence width - 1.
    return ui::utf8Prefix(out, static_cast<std::size_t>(width - 1)) + "…";
}

ChooserStart chooserStart(std::string_view path) {
    std::error_code ec;
    ChooserStart start{fs::current_path(ec), trimmed(path)};
    const fs::path given(start.field);
    if (given.has_parent_path() && !given.has_filename())
        return start; // a folder alone: OK goes into it
    // With a folder "alt" present, "alt/a.sav" starts in that folder with "a.sav" in the field.
    // Where the folder is missing, the whole path stays in the field and the working folder is
    // listed.
    if (const fs::path parent = given.parent_path();
        !parent.empty() && fs::is_directory(parent, ec)) {
        start.folder = fs::absolute(parent, ec).lexically_normal();
        start.field = given.filename().string();
    }
    return start;
}

FileChooser::FileChooser(ui::DialogServices& services, ui::FileChoiceBox& box,
                         std::string_view path, int screenRows)
    : services_(services), box_(box) {
    const ChooserStart start = chooserStart(path);
    folder_ = start.folder;
    const std::string& given = start.field;
    // A name such as "spiel.txt" sets the pattern "*.txt"; a name without an extension leaves the
    // default.
    if (hasWildcard(given))
        pattern_ = given;
    else if (const auto ext = fs::path(given).extension().string(); !ext.empty())
        pattern_ = "*" + ext;
    // Kept apart from the field, so that accept can put the name back after a folder's name was
    // typed over it.
    if (!hasWildcard(given))
        proposed_ = given;
    auto& controls = box.controls();
    controls.push_back(grid::label(box.keep(N_("Dateiname:")), 2, 1, 11));
    // The list takes every row the screen has beyond the window's least
    // height, 18 rows with its frame.
    const int extra = std::max(0, screenRows - 18);
    // On a screen of 24 rows extra is 6: the list gets 13 rows, the buttons move to row 20 and the
    // window takes 22 rows inside its frame.
    rows_ = 7 + extra;
    // The list follows the field, so that Tab goes from the name to the files.
    const auto edit = std::find_if(controls.begin(), controls.end(),
                                   [](const auto& c) { return c.id == service::kEdit; });
    // The box must already hold the kEdit control, since the position after it is used without a
    // test.
    const auto added = controls.insert(
        edit + 1, {grid::label(box.keep(N_("Ordner und Dateien:")), 2, 3, 40),
                   {ui::ControlKind::Frame, ui::kNoId, "", grid::cells(2, 4, 52, rows_ + 2)}});
    // insert returns the position of the new label, so the next one is the frame the list is drawn
    // in. The pointer refers into controls; adding or removing controls later could leave it
    // dangling.
    list_ = &*(added + 1);
    place(box, service::kEdit, grid::edit(service::kEdit, 13, 1, 41).rect);
    place(box, ui::kOk, grid::button(ui::kOk, "", 14, 14 + extra, 10).rect);
    place(box, ui::kCancel, grid::button(ui::kCancel, "", 28, 14 + extra, 15).rect);
    setCells(box, 56, 16 + extra);
    rescan();
}

void FileChooser::bind(DialogLayer& layer) {
    layer.bindWidget(list_, this);
}

void FileChooser::rescan() {
    // current_path gives an empty path when it fails, so chooserStart can hand one over; it is
    // asked again here.
    if (folder_.empty()) {
        std::error_code ec;
        folder_ = fs::current_path(ec);
    }
    files_ = listFolder(folder_, pattern_, persist::autosaveFolder());
    // Both indexes belong to the old list and mean nothing in the new one.
    selected_ = -1;
    first_ = 0;
}

// The name field stays as it is: a name chosen or typed, or a pattern, goes
// along to the new folder.
void FileChooser::enter(const fs::path& folder) {
    // key and click pass a reference into files_, so the path must be copied before rescan
    // replaces that list.
    folder_ = folder.lexically_normal();
    if (!folder_.has_filename() && folder_.has_parent_path())
        folder_ = folder_.parent_path(); // "alt/" is "alt"
    rescan();
}

void FileChooser::up() {
    // The root is its own parent, so going up from there beeps.
    if (folder_.has_parent_path() && folder_.parent_path() != folder_)
        enter(folder_.parent_path());
    else
        services_.beep();
}

void FileChooser::select(int index, ui::DialogView& view) {
    if (files_.empty())
        return;
    selected_ = std::clamp(index, 0, static_cast<int>(files_.size()) - 1);
    if (selected_ < first_)
        first_ = selected_;
    // With 7 rows and first_ at 0, picking entry 9 sets first_ to 3, and the choice stands in the
    // last row.
    if (selected_ >= first_ + rows_)
        first_ = selected_ - rows_ + 1;
    const FileEntry& e = files_[static_cast<std::size_t>(selected_)];
    // A folder leaves the field alone, so that the name in it can go along.
    if (e.folder.empty())
        view.setText(service::kEdit, e.name);
}

bool FileChooser::allowPress(int id, ui::DialogWindow& dialog) {
    // Buttons other than OK pass without a check.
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
    const std::string_view caption = box_.tpl().caption;
    std::error_code ec;
    // A folder, named as it is or with ".sav", is gone into; the field gets
    // back the name it was given, or the pattern.
    for (const std::string& candidate : {name, persist::withSavExtension(name)}) {
        // An absolute candidate replaces folder_ in this join, so a full path works from wherever
        // the list stands.
        const fs::path folder = fs::absolute(folder_ / fs::path(candidate), ec);
        if (!ec && fs::is_directory(folder, ec)) {
            enter(folder);
            // The field still holds the folder's name, which a second OK would look for inside
            // that folder.
            dialog.setText(service::kEdit, box_.mode() == ui::FileMode::Save && !proposed_.empty()
                                               ? proposed_
                                               : pattern_);
            return false;
        }
    }
    // Folders that exist were dealt with above, so a closing slash names one that isn't there.
    // back() relies on the check for an empty name at the top.
    if (name.back() == '/') {
        services_.error(fmt::format(N_("Der Ordner „{}“ wurde nicht gefunden."), name), caption);
        return false;
    }
    name = persist::withSavExtension(name);
    const fs::path full = fs::absolute(folder_ / fs::path(name), ec);
    if (ec) {
        services_.error(fmt::format(N_("Der Name „{}“ ist kein gültiger Dateiname."), name),
                        caption);
        return false;
    }
    // exists also answers false on an error, so a file that can't be looked up is told as not
    // found.
    if (box_.mode() == ui::FileMode::Open && !fs::exists(full, ec)) {
        services_.error(fmt::format(N_("Die Datei „{}“ wurde nicht gefunden."), name), caption);
        return false;
    }
    // A save over a file of the same name asks first; "Abbrechen" leaves the
    // file and the name as they are.
    if (box_.mode() == ui::FileMode::Save && fs::exists(full, ec) &&
        services_.question(ui::service::replaceQuestion(name), caption) != ui::kOk)
        return false;
    // A refused OK returns earlier and leaves the previous result_ standing.
    result_ = full.lexically_normal().string();
    return true;
}

Cell FileChooser::draw(WINDOW* win, const ui::CellRect& area, bool focused) {
    // select and the page keys scroll by this number, so they follow the height last drawn.
    rows_ = std::max(1, area.rows);
    // The folder in the frame's top border, its end kept where it is long.
    {
        // The width is so large that the name is escaped but not cut at its end; the cut below is
        // at the front.
        std::string path = shownName(folder_.string(), 1 << 20);
        // Two cells go to the blanks round the path, and one stays free at either end.
        const int room = area.cols - 4;
        const int n = static_cast<int>(ui::utf8Length(path));
        if (room > 1 && n > room) {
            // With room 20 and a path of 25 characters, 6 are skipped: 19 and the ellipsis fill
            // the room. The inner loop passes over continuation bytes, so the cut falls between
            // characters.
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
    // Folders and "../" count as entries too, so a folder that has a parent doesn't get here just
    // because no file matches.
    if (files_.empty()) {
        wattrset(win, static_cast<int>(attrFor(Role::Disabled)));
        const std::string none =
            fmt::format(fmt::runtime(ui::tr("(keine Dateien „{}“)")), pattern_);
        mvwaddnstr(win, area.row, area.col + 1, none.c_str(), area.cols - 2);
        return focused ? Cell{area.row, area.col + 1} : Cell{};
    }
    for (int i = 0; i < rows_ && first_ + i < static_cast<int>(files_.size()); ++i) {
        const int index = first_ + i;
        const bool on = index == selected_ || (selected_ < 0 && focused && index == first_);
        const attr_t a =
            on ? attrFor(focused ? Role::Focus : Role::MenuBar) : attrFor(Role::Dialog);
        wattrset(win, static_cast<int>(a));
        // Blanks the full width first, so that the highlight covers the row and nothing of a
        // longer name remains.
        mvwhline(win, area.row + i, area.col, ' ', area.cols);
        const auto& name = files_[static_cast<std::size_t>(index)].name;
        const std::string shown = shownName(name, area.cols - 2);
        mvwaddstr(win, area.row + i, area.col + 1, shown.c_str());
    }
    // Where the list stands, in the frame's bottom border.
    const std::string place = fmt::format(fmt::runtime(ui::tr(" {} von {} ")), current() + 1,
                                          static_cast<int>(files_.size()));
    const int width = static_cast<int>(ui::utf8Length(place));
    if (width + 2 <= area.cols) {
        wattrset(win, static_cast<int>(attrFor(Role::Dialog)));
        mvwaddstr(win, area.row + area.rows, area.col + area.cols - width - 1, place.c_str());
    }
    wattrset(win, A_NORMAL);
    if (!focused)
        return {};
    // On the first letter of the row the keys act on.
    const int row = std::clamp(current() - first_, 0, rows_ - 1);
    // The clamp matters when the area has shrunk since the last select and the choice lies below
    // the rows shown.
    return {area.row + row, area.col + 1};
}

bool FileChooser::key(const Input& in, ui::DialogWindow& dialog) {
    if (files_.empty()) {
        // Without entries there is no row to act on, but the way up still works.
        if (in.key != Key::Backspace)
            return false;
        up();
        return true;
    }
    const int last = static_cast<int>(files_.size()) - 1;
    const int at = current();
    switch (in.key) {
    case Key::Up:
        if (at <= 0)
            return false; // up and out of the list
        select(at - 1, dialog);
        return true;
    case Key::Down:
        select(at + 1, dialog);
        return true;
    // A page from where the list stands; from no choice yet, the first page.
    case Key::PageUp:
        select(at - rows_, dialog);
        return true;
    case Key::PageDown:
        // With nothing picked, the choice goes to the last row shown. select clamps both values to
        // the last entry.
        select(selected_ < 0 ? first_ + rows_ - 1 : selected_ + rows_, dialog);
        return true;
    case Key::Home:
        select(0, dialog);
        return true;
    case Key::End:
        select(last, dialog);
        return true;
    case Key::Backspace:
        up();
        return true;
    case Key::Char: {
        if (in.text == " ")
            return false;
        // The search starts behind the index given. With a choice, repeating a letter therefore
        // walks through the matches; without one, at - 1 lets the marked row itself match.
        const int next = nextStartingWith(files_, at - (selected_ < 0 ? 1 : 0), in.text);
        if (next < 0)
            services_.beep();
        else
            select(next, dialog);
        return true;
    }
    case Key::Enter: {
        // Enter goes into a folder; on a file it takes it, then presses OK as
        // anywhere else in the window.
        const FileEntry& e = files_[static_cast<std::size_t>(at)];
        if (!e.folder.empty()) {
            enter(e.folder);
            return true;
        }
        select(at, dialog);
        return false;
    }
    default:
        return false;
    }
}

// Backspace in an empty name field goes up a folder, as in the list.
bool FileChooser::fieldKey(int id, const Input& in, ui::DialogWindow& dialog) {
    // While the field has text, Backspace is left to it for deleting.
    if (id != service::kEdit || in.key != Key::Backspace || !dialog.text(id, 1).empty())
        return false;
    up();
    return true;
}

int FileChooser::click(int row, ui::DialogWindow& dialog) {
    const int index = first_ + row;
    if (row < 0 || index >= static_cast<int>(files_.size()))
        return ui::kNoId;
    // The first click only picks a row. A click on the row already picked goes into a folder or,
    // for a file, answers kOk.
    if (index == selected_) {
        if (const auto& e = files_[static_cast<std::size_t>(index)]; !e.folder.empty()) {
            enter(e.folder);
            return ui::kNoId;
        }
        return ui::kOk;
    }
    select(index, dialog);
    return ui::kNoId;
}

} // namespace marvola::tui
