// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/MenuBar.h"

#include "shell/tui/Colors.h"
#include "shell/tui/EditLine.h"
#include "ui/ShownText.h"
#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::tui {

// Draws a window's menu bar and its one open popup, and turns keys and clicks into command ids.
// The methods share two indices, the open popup and its highlighted item: handle changes them
// through open, close and step, and the next drawBar and drawPopup show the result. The popup's
// window is made on its first draw and dropped when another popup opens or the menu closes.
// Drawing and click tests both work from menuSlots and popupRect, so they must be given the same
// position and widths.
void drawMnemonic(WINDOW* win, int row, int col, const Mnemonic& m, attr_t attr) {
    const auto chars = splitChars(m.text);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        wattrset(win, static_cast<int>(static_cast<int>(i) == m.hot ? hotkeyAttr(attr) : attr));
        mvwaddstr(win, row, col + static_cast<int>(i), chars[i].c_str());
    }
    wattrset(win, A_NORMAL);
}

void MenuBar::open(int popup) {
    // An index out of range, such as the -1 of popupForKey, changes nothing: an open popup stays
    // open.
    if (popup < 0 || popup >= static_cast<int>(menu_->popups.size()))
        return;
    // The window was sized for the old popup's items, so a different popup needs a new one; the
    // same popup keeps it.
    if (popup != open_)
        dropPopup();
    open_ = popup;
    item_ = 0;
    // Needs open_ set. Stays on item 0 unless that is a separator, then goes to the first real
    // item.
    step(0);
}

void MenuBar::close() {
    open_ = -1;
    dropPopup();
}

void MenuBar::dropPopup() {
    // The panel goes before the window it refers to. The nulls below let open, close and the
    // destructor call this again without harm.
    if (panel_ != nullptr)
        del_panel(panel_);
    if (win_ != nullptr)
        delwin(win_);
    panel_ = nullptr;
    win_ = nullptr;
}

void MenuBar::drawBar(WINDOW* win, int cols) const {
    wattrset(win, static_cast<int>(attrFor(Role::MenuBar)));
    mvwhline(win, 1, 1, ' ', cols - 2);
    const auto slots = menuSlots(*menu_, cols);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const bool on = static_cast<int>(i) == open_;
        drawMnemonic(win, 1, slots[i].col, slots[i].title,
                     attrFor(on ? Role::MenuFocus : Role::MenuBar));
    }
}

MenuBar::Rect MenuBar::popupRect(int top, int left, int cols, int screenCols) const {
    if (open_ < 0)
        return {};
    const auto& popup = menu_->popups[static_cast<std::size_t>(open_)];
    int width = 0;
    for (const auto& it : popup.items)
        width = std::max(width, static_cast<int>(ui::utf8Length(
                                    parseMnemonic(ui::shownMenuText(*menu_, it.text)).text)));
    Rect r;
    r.rows = static_cast<int>(popup.items.size()) + 2;
    // Two border cells and a blank on either side of the text: a longest item of 9 characters
    // makes 13 columns.
    r.cols = width + 4;
    const auto slot = menuSlots(*menu_, cols)[static_cast<std::size_t>(open_)];
    r.top = top + 2;
    // A right-aligned popup ends where its title ends: left 10, slot column 50, slot width 8 and
    // popup width 14 give 10 + 50 + 8 - 14 = 54.
    r.left = popup.rightAligned ? left + slot.col + slot.width - r.cols : left + slot.col;
    // Keeps the popup on the screen: 20 columns at 70 on an 80-column screen move to 60. One wider
    // than the screen starts at 0.
    if (screenCols > 0)
        r.left = std::clamp(r.left, 0, std::max(0, screenCols - r.cols));
    return r;
}

Cell MenuBar::drawPopup(int top, int left, int cols) {
    if (open_ < 0)
        return {};
    const auto& items = menu_->popups[static_cast<std::size_t>(open_)].items;
    const Rect r = popupRect(top, left, cols, COLS);
    if (win_ == nullptr) {
        win_ = newwin(r.rows, r.cols, r.top, r.left);
        if (win_ == nullptr)
            return {};
        panel_ = new_panel(win_);
    } else {
        move_panel(panel_, r.top, r.left);
        top_panel(panel_);
    }
    const attr_t normal = attrFor(Role::MenuBar);
    wbkgd(win_, ' ' | normal);
    werase(win_);
    wattrset(win_, static_cast<int>(normal));
    box_set(win_, nullptr, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (items[i].id == 0) {
            mvwadd_wch(win_, row, 0, WACS_LTEE);
            mvwhline_set(win_, row, 1, WACS_HLINE, r.cols - 2);
            mvwadd_wch(win_, row, r.cols - 1, WACS_RTEE);
            continue;
        }
        const bool on = static_cast<int>(i) == item_;
        const attr_t a = attrFor(on ? Role::MenuFocus : Role::MenuBar);
        wattrset(win_, static_cast<int>(a));
        mvwhline(win_, row, 1, ' ', r.cols - 2);
        drawMnemonic(win_, row, 2, parseMnemonic(ui::shownMenuText(*menu_, items[i].text)), a);
    }
    return {r.top + 1 + item_, r.left + 2};
}

int MenuBar::popupForKey(std::string_view letter) const {
    for (std::size_t i = 0; i < menu_->popups.size(); ++i)
        if (parseMnemonic(ui::shownMenuText(*menu_, menu_->popups[i].text)).key == letter)
            return static_cast<int>(i);
    return -1;
}

int MenuBar::popupAt(int col, int cols) const {
    const auto slots = menuSlots(*menu_, cols);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (col >= slots[i].col && col < slots[i].col + slots[i].width)
            return static_cast<int>(i);
    return -1;
}

// Only for an open popup, as open_ is the index. Separators are passed over, so a letter cannot
// choose id 0.
int MenuBar::itemForKey(std::string_view letter) const {
    const auto& items = menu_->popups[static_cast<std::size_t>(open_)].items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].id != 0 &&
            parseMnemonic(ui::shownMenuText(*menu_, items[i].text)).key == letter)
            return static_cast<int>(i);
    return -1;
}

void MenuBar::step(int delta) {
    const auto& items = menu_->popups[static_cast<std::size_t>(open_)].items;
    const int n = static_cast<int>(items.size());
    if (n == 0)
        return;
    int i = item_;
    // The starting item is accepted at once only for delta 0; otherwise a move comes first. With
    // ids 7, 0, 9, a step of 1 from item 0 passes the separator and stops at 2, and -1 wraps to 2.
    // The n + 1 tries let a lone real item be reached again and end the search when there are only
    // separators.
    for (int tries = 0; tries <= n; ++tries) {
        if (items[static_cast<std::size_t>(i)].id != 0 && (tries > 0 || delta == 0))
            break;
        i = ((i + (delta == 0 ? 1 : delta)) % n + n) % n;
    }
    item_ = i;
}

int MenuBar::handle(const Input& in, int top, int left, int cols, int screenCols) {
    if (open_ < 0)
        return 0;
    const int popups = static_cast<int>(menu_->popups.size());
    const auto& items = menu_->popups[static_cast<std::size_t>(open_)].items;
    auto choose = [&](int index) {
        const int id = items[static_cast<std::size_t>(index)].id;
        close();
        return id;
    };
    switch (in.key) {
    case Key::Escape:
    case Key::F10:
        close();
        return 0;
    case Key::Up:
        step(-1);
        return 0;
    case Key::Down:
        step(1);
        return 0;
    case Key::Left:
    case Key::BackTab:
        open((open_ + popups - 1) % popups);
        return 0;
    case Key::Right:
    case Key::Tab:
        open((open_ + 1) % popups);
        return 0;
    case Key::Enter:
        return choose(item_);
    case Key::Char:
    case Key::Alt: {
        const std::string letter = foldLetter(in.text);
        // The open popup's items come before the titles, so a letter both use chooses the item;
        // only Alt reaches another title.
        if (const int i = itemForKey(letter); i >= 0)
            return choose(i);
        if (const int p = popupForKey(letter); p >= 0 && in.key == Key::Alt)
            open(p);
        return 0;
    }
    case Key::Click: {
        if (in.row == top + 1) {
            const int p = popupAt(in.col - left, cols);
            if (p >= 0 && p != open_)
                open(p);
            else
                close();
            return 0;
        }
        const Rect r = popupRect(top, left, cols, screenCols);
        if (!r.contains(in.row, in.col)) {
            close();
            return 0;
        }
        // The first item lies one row below the top border: that border gives -1 and the bottom
        // one items.size(), both refused below.
        const int row = in.row - r.top - 1;
        const bool onItem = in.col > r.left && in.col < r.left + r.cols - 1 && row >= 0 &&
                            row < static_cast<int>(items.size()) &&
                            items[static_cast<std::size_t>(row)].id != 0;
        return onItem ? choose(row) : 0;
    }
    default:
        return 0;
    }
}

} // namespace marvola::tui
