#include "shell/tui/DialogLayer.h"

#include "shell/tui/FocusRing.h"

#include <algorithm>

namespace marvola::tui {

using ui::ControlKind;

DialogLayer::DialogLayer(ui::DialogWindow& window)
    : window_(window), geometry_(dialogGeometry(window.tpl())) {
    if (window.menu() != nullptr)
        menu_ = std::make_unique<MenuBar>(*window.menu());
    const auto& controls = window.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl->kind == ControlKind::Edit)
            edits_.emplace(i, EditLine(controls[i].tpl->capacity));
}

DialogLayer::~DialogLayer() {
    detach();
}

void DialogLayer::bindWidget(int id, Widget* widget) {
    const auto& controls = window_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl->id == id)
            widgets_[i] = widget;
}

void DialogLayer::setEditCapacity(int id, int capacity) {
    for (auto& [index, line] : edits_)
        if (window_.controls()[index].tpl->id == id)
            line = EditLine(capacity);
}

void DialogLayer::start() {
    for (auto& [index, line] : edits_)
        line.set(window_.controls()[index].text);
    focus_ = initialFocus(window_.controls());
    if (focus_ == kNoFocus && !widgets_.empty())
        focus_ = static_cast<int>(widgets_.begin()->first);
    selectFocusedEdit();
}

void DialogLayer::selectFocusedEdit() {
    if (auto it = edits_.find(static_cast<std::size_t>(focus_)); focus_ >= 0 && it != edits_.end())
        it->second.selectAll();
}

void DialogLayer::attach(int screenRows, int screenCols) {
    detach();
    top_ = centredOrigin(screenRows, geometry_.rows);
    left_ = centredOrigin(screenCols, geometry_.cols);
    win_ = newwin(geometry_.rows, geometry_.cols, top_, left_);
    if (win_ == nullptr)
        return;
    panel_ = new_panel(win_);
    if (hidden_)
        hide_panel(panel_);
}

void DialogLayer::detach() {
    if (menu_)
        menu_->dropPopup();
    if (panel_ != nullptr)
        del_panel(panel_);
    if (win_ != nullptr)
        delwin(win_);
    panel_ = nullptr;
    win_ = nullptr;
}

void DialogLayer::setHidden(bool hidden) {
    hidden_ = hidden;
    if (panel_ == nullptr)
        return;
    if (hidden)
        hide_panel(panel_);
    else
        show_panel(panel_);
}

Cell DialogLayer::draw() {
    if (win_ == nullptr || hidden_)
        return {};
    DrawState state;
    state.focus = menu_ && menu_->isOpen() ? -1 : focus_;
    state.edits = &edits_;
    state.widgets = &widgets_;
    state.menu = menu_.get();
    Cell cursor = drawDialog(win_, window_, geometry_, state);
    if (menu_ && menu_->isOpen()) {
        menu_->drawPopup(top_, left_, geometry_.cols);
        return {};
    }
    if (cursor.row < 0)
        return {};
    return {top_ + cursor.row, left_ + cursor.col};
}

void DialogLayer::sync() {
    for (auto& [index, line] : edits_)
        if (line.text() != window_.controls()[index].text)
            line.set(window_.controls()[index].text);
    const auto& controls = window_.controls();
    const bool keep = focus_ >= 0 && focus_ < static_cast<int>(controls.size()) &&
                      (focusable(controls[static_cast<std::size_t>(focus_)]) ||
                       widgets_.count(static_cast<std::size_t>(focus_)) != 0);
    if (!keep)
        focus_ = nextFocus(controls, focus_, 1);
}

void DialogLayer::press(int index) {
    if (index < 0)
        return;
    auto& c = control(index);
    if (!c.enabled || c.tpl->id == ui::kNoId)
        return;
    focus_ = index;
    window_.click(c.tpl->id);
}

void DialogLayer::moveFocus(int step) {
    // The widgets take the focus in their template place too.
    const auto& controls = window_.controls();
    const int n = static_cast<int>(controls.size());
    int i = focus_ < 0 ? (step > 0 ? -1 : n) : focus_;
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (focusable(controls[static_cast<std::size_t>(i)]) ||
            widgets_.count(static_cast<std::size_t>(i)) != 0) {
            focus_ = i;
            selectFocusedEdit();
            return;
        }
    }
}

bool DialogLayer::editKey(const Input& in) {
    auto it = edits_.find(static_cast<std::size_t>(focus_));
    if (it == edits_.end())
        return false;
    EditLine& line = it->second;
    switch (in.key) {
    case Key::Char:
        if (!line.insert(in.text))
            beep();
        break;
    case Key::Backspace:
        line.backspace();
        break;
    case Key::Delete:
        line.erase();
        break;
    case Key::Home:
        line.home();
        return true;
    case Key::End:
        line.end();
        return true;
    case Key::Left:
        line.left();
        return true;
    case Key::Right:
        line.right();
        return true;
    default:
        return false;
    }
    const int cursor = line.cursor();
    window_.type(control(focus_).tpl->id, line.text());
    if (line.text() != control(focus_).text) { // a handler or the limit changed it
        sync();
        line.moveTo(cursor);
    }
    return true;
}

void DialogLayer::arrow(int step, bool horizontal) {
    if (focus_ < 0) {
        moveFocus(step);
        return;
    }
    if (control(focus_).tpl->kind == ControlKind::Radio) {
        const int next = radioNeighbour(window_.controls(), focus_, step);
        if (next != focus_)
            press(next);
        return;
    }
    (void)horizontal;
    moveFocus(step);
}

int DialogLayer::controlAt(int row, int col) const {
    const auto& controls = window_.controls();
    for (std::size_t i = controls.size(); i-- > 0;) {
        const auto& c = controls[i];
        const bool widget = widgets_.count(i) != 0;
        if (!focusable(c) && !widget)
            continue;
        auto r = controlCells(*c.tpl, geometry_);
        if (c.tpl->kind == ControlKind::Edit)
            r.cols = editWidth(*c.tpl);
        if (row >= r.row && row < r.row + r.rows && col >= r.col && col < r.col + r.cols)
            return static_cast<int>(i);
    }
    return kNoFocus;
}

void DialogLayer::onClick(const Input& in) {
    const int row = in.row - top_;
    const int col = in.col - left_;
    if (row < 0 || col < 0 || row >= geometry_.rows || col >= geometry_.cols)
        return;
    if (menu_ && row == 1) {
        if (const int p = menu_->popupAt(col, geometry_.cols); p >= 0)
            menu_->open(p);
        return;
    }
    const int index = controlAt(row, col);
    if (index == kNoFocus)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (auto w = widgets_.find(i); w != widgets_.end()) {
        focus_ = index;
        w->second->click(row - controlCells(*control(index).tpl, geometry_).row - 1, window_);
        sync();
        return;
    }
    if (auto e = edits_.find(i); e != edits_.end()) {
        focus_ = index;
        EditLine& line = e->second;
        const auto r = controlCells(*control(index).tpl, geometry_);
        line.moveTo(line.scrollFor(editWidth(*control(index).tpl)) + col - r.col);
        return;
    }
    press(index);
}

void DialogLayer::runMenuCommand(int id) {
    if (id > 0)
        window_.dialog().command(id, window_);
}

void DialogLayer::handle(const Input& in) {
    if (menu_ && menu_->isOpen()) {
        runMenuCommand(menu_->handle(in, top_, left_, geometry_.cols));
        return;
    }
    if (focus_ >= 0)
        if (auto w = widgets_.find(static_cast<std::size_t>(focus_)); w != widgets_.end())
            if (w->second->key(in, window_)) {
                sync();
                return;
            }
    const bool onEdit =
        edits_.count(static_cast<std::size_t>(std::max(focus_, 0))) != 0 && focus_ >= 0;
    switch (in.key) {
    case Key::F10:
        if (menu_)
            menu_->open(0);
        return;
    case Key::Alt: {
        if (menu_)
            if (const int p = menu_->popupForKey(in.text); p >= 0) {
                menu_->open(p);
                return;
            }
        if (const int b = mnemonicButton(window_.controls(), in.text); b != kNoFocus)
            press(b);
        return;
    }
    case Key::Escape:
        window_.close();
        return;
    case Key::Tab:
        moveFocus(1);
        return;
    case Key::BackTab:
        moveFocus(-1);
        return;
    case Key::Enter:
        if (!onEdit && focus_ >= 0 && isClickable(control(focus_).tpl->kind))
            press(focus_);
        else
            press(defaultButton(window_.controls()));
        return;
    case Key::Click:
        onClick(in);
        return;
    default:
        break;
    }
    if (onEdit && editKey(in))
        return;
    switch (in.key) {
    case Key::Char:
        if (in.text == " " && focus_ >= 0 && isClickable(control(focus_).tpl->kind))
            press(focus_);
        return;
    case Key::Up:
        arrow(-1, false);
        return;
    case Key::Down:
        arrow(1, false);
        return;
    case Key::Left:
        arrow(-1, true);
        return;
    case Key::Right:
        arrow(1, true);
        return;
    default:
        return;
    }
}

} // namespace marvola::tui
