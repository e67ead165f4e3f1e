// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/DialogLayer.h"

#include "resources/TradeIds.h"
#include "shell/game/MainWindow.h"
#include "ui/KeyboardRule.h"
#include "ui/ServiceWindows.h"
#include "ui/ShownText.h"
#include "ui/Translate.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace marvola::tui {

namespace kb = ui::keyboard;
using ui::ControlKind;

namespace {

// Windows the game shows again at once when they are closed without a
// button: Esc there closes nothing the player could see, so the hint line
// does not offer it as a way out. The name entry comes back while no name is
// given, and with one goes on to the new game under it: Esc never takes
// "Neu" back.
bool showsAgainWhenClosed(const ui::DialogTemplate& t) {
    // The input template counts only under the name entry's caption; with another caption its Esc
    // hint stays.
    return t.name == ids::ships_menu::kName ||
           (t.name == ui::service::kInput && t.caption == kNameEntryCaption);
}

} // namespace

// The geometry comes from the template alone here and holds until fit() replaces it for the real
// screen height. No curses call is made yet; the window and panel come with attach().
DialogLayer::DialogLayer(ui::DialogWindow& window)
    : window_(window), geometry_(dialogGeometry(window.tpl())) {
    if (window.menu() != nullptr)
        menu_ = std::make_unique<MenuBar>(*window.menu());
    const auto& controls = window.controls();
    // Fields are keyed by their index in controls(), the same index that focus_, widgets_ and
    // drawDialog use, so the order of the controls must not change while the layer lives. The
    // lines stay without the window's text until start() fetches it.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl->kind == ControlKind::Edit)
            edits_.emplace(i, EditLine(controls[i].tpl->capacity));
}

DialogLayer::~DialogLayer() {
    detach();
}

// Matching is by address, so control must point to the very template the window's control refers
// to; one that is not found is ignored. The widget is kept as a plain pointer and not deleted
// here, so it must live as long as the layer uses it.
void DialogLayer::bindWidget(const ui::ControlTemplate* control, Widget* widget) {
    const auto& controls = window_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl == control)
            widgets_[i] = widget;
}

bool DialogLayer::isWidget(int index) const {
    return index >= 0 && widgets_.count(static_cast<std::size_t>(index)) != 0;
}

bool DialogLayer::isEdit(int index) const {
    return index >= 0 && edits_.count(static_cast<std::size_t>(index)) != 0;
}

// The fields take their texts before the focus is set, because focusOn() selects what the field
// holds at that moment.
void DialogLayer::start() {
    refreshEdits();
    // The keyboard rule knows nothing of widgets, so a dialog with no other stop starts on the
    // widget with the lowest index, the first key of the ordered map.
    int first = kb::initialFocus(window_);
    if (first == kb::kNone && !widgets_.empty())
        first = static_cast<int>(widgets_.begin()->first);
    // A dialog that moves the focus while it sets itself up has the last word.
    focusOn(window_.takeFocusRequest().value_or(first));
}

// An index outside the controls leaves the focus where it was, so callers may hand over a search
// result without testing it.
void DialogLayer::focusOn(int index) {
    if (index < 0 || index >= static_cast<int>(window_.controls().size()))
        return;
    focus_ = index;
    // A field that gets the focus has its text selected, so that typing
    // replaces it.
    if (auto it = edits_.find(static_cast<std::size_t>(index)); it != edits_.end())
        it->second.selectAll();
}

// Only the geometry changes; a window already made keeps its old size until the next attach().
void DialogLayer::fit(int screenRows) {
    geometry_ = fitDialog(window_.tpl(), screenRows);
}

void DialogLayer::attach(int screenRows, int screenCols, int top) {
    detach();
    screenCols_ = screenCols;
    top_ = top >= 0 ? top : centredOrigin(screenRows, geometry_.rows);
    left_ = centredOrigin(screenCols, geometry_.cols);
    win_ = newwin(geometry_.rows, geometry_.cols, top_, left_);
    // With no window there is no panel either, and draw() answers with an empty cell.
    if (win_ == nullptr)
        return;
    panel_ = new_panel(win_);
    // A new panel starts out visible, so a layer hidden before must be hidden again.
    if (hidden_)
        hide_panel(panel_);
}

// The panel goes before the window it refers to, since del_panel does not free the window. Both
// pointers are cleared because attach() and the destructor call this too, possibly with nothing
// left to free.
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

// The wish is stored even without a panel, and attach() then applies it. Showing a hidden panel
// also puts it on top of the panel stack, so the order of such calls matters.
void DialogLayer::setHidden(bool hidden) {
    hidden_ = hidden;
    if (panel_ == nullptr)
        return;
    if (hidden)
        hide_panel(panel_);
    else
        show_panel(panel_);
}

Cell DialogLayer::draw(bool onTop, PairCache* pairs) {
    if (win_ == nullptr || hidden_)
        return {};
    DrawState state;
    // An open menu takes the keys, so no control is drawn as focused meanwhile.
    state.focus = !onTop || (menu_ && menu_->isOpen()) ? -1 : focus_;
    state.edits = &edits_;
    state.widgets = &widgets_;
    state.menu = menu_.get();
    state.pairs = pairs;
    Cell cursor = drawDialog(win_, window_, geometry_, state);
    // The popup is drawn after the dialog and over it. It is drawn for a covered window as well,
    // but then its cursor is withheld.
    if (menu_ && menu_->isOpen()) {
        const Cell item = menu_->drawPopup(top_, left_, geometry_.cols);
        return onTop ? item : Cell{};
    }
    if (!onTop)
        return {};
    // A negative row means that no control claimed the cursor while being drawn.
    if (cursor.row < 0)
        cursor = captionCell(window_.tpl(), geometry_.cols);
    // drawDialog answers in window cells: with the window at row 5, column 10, a cursor at {3, 4}
    // belongs at {8, 14} on the screen.
    return {top_ + cursor.row, left_ + cursor.col};
}

std::string DialogLayer::hint() const {
    if (menu_ && menu_->isOpen())
        return ui::tr(" ←→ anderes Menü   ↑↓ Eintrag   Enter auswählen   Esc zurück");
    std::string text;
    const auto add = [&text](std::string_view part) {
        text += "   ";
        text += part;
    };
    if (menu_) {
        // Alt with a title's letter is the way in where F10 is unknown (vt100).
        std::string keys = "F10";
        for (const auto& popup : window_.menu()->popups)
            if (Mnemonic m = parseMnemonic(ui::shownMenuText(*window_.menu(), popup.text));
                !m.key.empty()) {
                // toupper works on single bytes, so a letter of several UTF-8 bytes is left as it
                // is. The cast keeps a negative char from reaching toupper, which is not defined
                // for it.
                if (m.key.size() == 1)
                    m.key[0] =
                        static_cast<char>(std::toupper(static_cast<unsigned char>(m.key[0])));
                // Titles marked with s and o would give "F10/Alt+S/Alt+O".
                keys += "/Alt+" + m.key;
            }
        add(keys + ui::tr(" Menü"));
    }
    if (tabStops().size() > 1)
        add(ui::tr("Tab nächstes Feld"));
    // What Enter and Space do from the focused control: nothing in a keypad
    // dialog's amount field, which has no default button to press.
    const auto pressable = [this](int index) {
        // The sign is tested first because the targets may be no control at all.
        return index >= 0 && window_.controls()[static_cast<std::size_t>(index)].enabled;
    };
    // Space is mentioned only where Enter does nothing from here. A focused widget counts as
    // answering Enter whatever the rule says, as it gets the key first.
    if (isWidget(focus_) || pressable(kb::enterTarget(window_, focus_)))
        add(ui::tr("Enter auswählen"));
    else if (pressable(kb::spaceTarget(window_, focus_)))
        add(ui::tr("Leertaste auswählen"));
    if (kb::escapeCloses(window_) && !showsAgainWhenClosed(window_.tpl()))
        add(ui::tr("Esc schließen"));
    if (menu_)
        add(ui::tr("Strg+C beenden"));
    return text.substr(2);
}

// The window's text is the one that counts; the line is only its editable copy. Lines that already
// agree are left alone, which keeps their cursor and selection.
void DialogLayer::refreshEdits() {
    for (auto& [index, line] : edits_)
        if (line.text() != window_.controls()[index].text)
            line.set(window_.controls()[index].text);
}

void DialogLayer::sync() {
    refreshEdits();
    if (const auto request = window_.takeFocusRequest())
        focusOn(*request);
    // A handler may have disabled the focused control. The range is tested first because control()
    // indexes without a check.
    const bool keep = focus_ >= 0 && focus_ < static_cast<int>(window_.controls().size()) &&
                      (kb::takesFocus(control(focus_)) || isWidget(focus_));
    if (!keep)
        focusOn(nextStop(1));
}

// Takes an index, while the window is clicked by id. Negative, disabled and id-less controls are
// passed over, so targets from the keyboard rule can be handed in directly.
void DialogLayer::press(int index) {
    if (index < 0)
        return;
    auto& c = control(index);
    if (!c.enabled || c.tpl->id == ui::kNoId)
        return;
    // The focus moves before the widgets are asked, so it stays on the control even if one of them
    // refuses the press. One refusal is enough to stop the click.
    focus_ = index;
    for (auto& [at, widget] : widgets_)
        if (!widget->allowPress(c.tpl->id, window_))
            return;
    window_.click(c.tpl->id);
}

std::vector<int> DialogLayer::tabStops() const {
    auto order = kb::tabOrder(window_);
    // Each widget goes before the first stop with a higher index: stops 2, 5, 8 and a widget at 6
    // give 2, 5, 6, 8.
    for (const auto& [index, widget] : widgets_) {
        const int i = static_cast<int>(index);
        order.insert(std::find_if(order.begin(), order.end(), [i](int stop) { return stop > i; }),
                     i);
    }
    return order;
}

int DialogLayer::nextStop(int step) const {
    if (widgets_.empty())
        return kb::nextStop(window_, focus_, step);
    // The rule does not know the terminal's own widgets; they stand in their
    // template places between its stops.
    const auto order = tabStops();
    const int n = static_cast<int>(order.size());
    // Wraps at both ends; the added n is for negative positions, as -1 % 4 is -1 in C++, and (-1 +
    // 4) % 4 gives the last stop, 3.
    const auto at = [&](int pos) { return order[static_cast<std::size_t>((pos % n + n) % n)]; };
    const auto where = [&](int index) {
        const auto it = std::find(order.begin(), order.end(), index);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    };
    if (isWidget(focus_))
        return at(where(focus_) + step);
    // From an ordinary control the rule picks its stop, and the loop then walks back from there
    // over the widgets skipped on the way. With the order 2, 5, 6, 8, the focus on 5 and the rule
    // saying 8, it finds widget 6, halts at 5 and returns 6. The search starts from the rule's
    // stop, so the focus itself need not be in the order.
    const int ruled = kb::nextStop(window_, focus_, step);
    const int pos = where(ruled);
    if (pos < 0)
        return ruled;
    int target = ruled;
    for (int i = 1; i < n && isWidget(at(pos - i * step)); ++i)
        target = at(pos - i * step);
    return target;
}

void DialogLayer::arrow(const Input& in) {
    const int step = in.key == Key::Down || in.key == Key::Right ? 1 : -1;
    // The widget has already been offered this key in dispatch(); one it left alone moves on to
    // the neighbouring stop.
    if (isWidget(focus_)) {
        focusOn(nextStop(step));
        return;
    }
    const kb::Arrow a = in.key == Key::Up     ? kb::Arrow::Up
                        : in.key == Key::Down ? kb::Arrow::Down
                        : in.key == Key::Left ? kb::Arrow::Left
                                              : kb::Arrow::Right;
    int target = kb::arrowTarget(window_, focus_, a);
    if (target == kb::kNone) {
        if (isEdit(focus_))
            editKey(in); // the cursor
        return;
    }
    // On keypad keys and radios the rule's own target stands.
    if (!kb::isKeypadKey(window_, focus_) && control(focus_).tpl->kind != ControlKind::Radio)
        target = nextStop(step); // along the tab order, widgets included
    // press() moves the focus itself, so either branch ends on the target.
    if (kb::arrowPresses(window_, target))
        press(target);
    else
        focusOn(target);
}

// Returns whether the field used the key, so that dispatch() can try other meanings for the rest.
// Pure cursor moves return early, as there is no new text to report; edits go on to window_.type()
// below.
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
    // Remembered before type(), because the window may shorten the text and the line is then set
    // anew from it.
    const int cursor = line.cursor();
    window_.type(control(focus_).tpl->id, line.text());
    if (line.text() != control(focus_).text) { // the window cut it
        refreshEdits();
        line.moveTo(cursor);
    }
    return true;
}

int DialogLayer::controlAt(int row, int col) const {
    const auto& controls = window_.controls();
    // Backwards, since drawDialog draws in ascending order: where controls overlap, the one drawn
    // last is hit. Texts and frames that take no focus let the click through to what lies beneath.
    for (std::size_t i = controls.size(); i-- > 0;) {
        const auto& c = controls[i];
        if (!kb::takesFocus(c) && !isWidget(static_cast<int>(i)))
            continue;
        auto r = controlCells(*c.tpl, geometry_);
        if (c.tpl->kind == ControlKind::Edit)
            r.cols = editWidth(*c.tpl);
        if (row >= r.row && row < r.row + r.rows && col >= r.col && col < r.col + r.cols)
            return static_cast<int>(i);
    }
    return kb::kNone;
}

void DialogLayer::onClick(const Input& in) {
    pressed_ = -1;
    const int row = in.row - top_;
    const int col = in.col - left_;
    if (row < 0 || col < 0 || row >= geometry_.rows || col >= geometry_.cols)
        return;
    // Row 1 belongs to the menu bar, so a click there never reaches a control, even between
    // titles.
    if (menu_ && row == 1) {
        if (const int p = menu_->popupAt(col, geometry_.cols); p >= 0)
            menu_->open(p);
        return;
    }
    const int index = controlAt(row, col);
    if (index == kb::kNone)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (auto w = widgets_.find(i); w != widgets_.end()) {
        focus_ = index;
        // The widget counts rows inside its border: for a control starting at row 4, a click on
        // window row 6 is its row 1. It answers with the id of a control to press, which is turned
        // back into an index by its place in the controls array.
        const int id =
            w->second->click(row - controlCells(*control(index).tpl, geometry_).row - 1, window_);
        if (const auto* button = window_.find(id))
            press(static_cast<int>(button - window_.controls().data()));
        return;
    }
    if (auto e = edits_.find(i); e != edits_.end()) {
        focus_ = index;
        EditLine& line = e->second;
        const auto r = controlCells(*control(index).tpl, geometry_);
        // Adds the scrolled-off part to the clicked offset: with the field at column 10 and
        // scrolled by 5, a click on column 12 puts the cursor at 7.
        line.moveTo(line.scrollFor(editWidth(*control(index).tpl)) + col - r.col);
        return;
    }
    if (in.text == "up")
        press(index);
    else
        pressed_ = index;
}

void DialogLayer::onRelease(const Input& in) {
    // Cleared before the press, so that one mouse-down acts at most once.
    const int pressed = std::exchange(pressed_, -1);
    if (pressed >= 0 && controlAt(in.row - top_, in.col - left_) == pressed)
        press(pressed);
}

void DialogLayer::runMenuCommand(int id) {
    if (id > 0)
        window_.dialog().command(id, window_);
}

// The window is still read after dispatch(), even when that has closed it, so it must outlive this
// call.
void DialogLayer::handle(const Input& in) {
    dispatch(in);
    sync();
}

void DialogLayer::dispatch(const Input& in) {
    // Ctrl-C closes the window on top whatever it is: on the main window that
    // is the way out, which asks first while the game is unsaved.
    if (in.key == Key::CtrlC) {
        if (menu_)
            menu_->close();
        window_.close();
        return;
    }
    if (menu_ && menu_->isOpen()) {
        // Whatever the mouse went down on before the menu opened, its coming
        // up belongs to the menu now.
        pressed_ = -1;
        runMenuCommand(menu_->handle(in, top_, left_, geometry_.cols, screenCols_));
        return;
    }
    // The focused widget comes before all keys below, Tab and Esc included, and whatever it
    // accepts goes no further.
    if (isWidget(focus_) && widgets_.at(static_cast<std::size_t>(focus_))->key(in, window_))
        return;
    if (isEdit(focus_))
        for (auto& [at, widget] : widgets_)
            if (widget->fieldKey(control(focus_).tpl->id, in, window_))
                return;
    switch (in.key) {
    case Key::F10:
        if (menu_)
            menu_->open(0);
        return;
    // Menu titles come first: a letter used both there and on a control opens the menu.
    case Key::Alt:
        if (menu_)
            if (const int p = menu_->popupForKey(in.text); p >= 0) {
                menu_->open(p);
                return;
            }
        press(kb::mnemonicTarget(window_, in.text));
        return;
    case Key::Escape:
        if (kb::escapeCloses(window_))
            window_.close();
        return;
    case Key::Tab:
        focusOn(nextStop(1));
        return;
    case Key::BackTab:
        focusOn(nextStop(-1));
        return;
    case Key::Enter:
        press(kb::enterTarget(window_, focus_));
        return;
    case Key::Click:
        onClick(in);
        return;
    case Key::Release:
        onRelease(in);
        return;
    case Key::Paste:
        // Into a field only, as if typed; elsewhere a blank would press a button.
        if (isEdit(focus_))
            for (std::size_t at = 0; at < in.text.size();) {
                // Cuts out one whole UTF-8 character, as following bytes have the top bits 10. For
                // "ä", the bytes C3 A4, A4 & C0 is 80, so both go in together.
                std::size_t end = at + 1;
                while (end < in.text.size() &&
                       (static_cast<unsigned char>(in.text[end]) & 0xC0) == 0x80)
                    ++end;
                Input typed{Key::Char};
                typed.text = in.text.substr(at, end - at);
                editKey(typed);
                at = end;
            }
        return;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        arrow(in);
        return;
    default:
        break;
    }
    // Must come before the blank is tested, so that a blank in a field is typed and elsewhere
    // presses.
    if (editKey(in))
        return;
    if (in.key == Key::Char && in.text == " ")
        press(kb::spaceTarget(window_, focus_));
}

} // namespace marvola::tui
