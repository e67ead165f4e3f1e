// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/EditLine.h"

#include <algorithm>

namespace marvola::tui {

// Holds an edit field's text as one string per UTF-8 character, so the cursor, the capacity and
// the scroll position count characters, not bytes. set and insert keep the list within capacity_.
// Typing and deleting go through dropSelection, which empties a selected text, while moving the
// cursor only clears the flag. scrollFor keeps its last answer in scroll_ and shifts it no further
// than the cursor needs.
std::vector<std::string> splitChars(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte of the form 10xxxxxx joins the character before it, so "ä" (C3 A4) is one entry.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 || out.empty())
            out.emplace_back();
        out.back().push_back(text[i]);
    }
    return out;
}

void EditLine::set(std::string_view text) {
    chars_ = splitChars(text);
    if (size() > capacity_)
        chars_.resize(static_cast<std::size_t>(capacity_));
    cursor_ = size();
    selected_ = false;
}

bool EditLine::dropSelection() {
    if (!selected_)
        return false;
    selected_ = false;
    chars_.clear();
    cursor_ = 0;
    return true;
}

std::string EditLine::text() const {
    std::string s;
    for (const auto& c : chars_)
        s += c;
    return s;
}

bool EditLine::insert(std::string_view oneChar) {
    if (oneChar.empty())
        return false;
    // Dropped before the capacity check, so a full field whose text is selected can still take the
    // character.
    dropSelection();
    if (size() >= capacity_)
        return false;
    chars_.insert(chars_.begin() + cursor_, std::string(oneChar));
    ++cursor_;
    return true;
}

void EditLine::backspace() {
    if (dropSelection() || cursor_ == 0)
        return;
    chars_.erase(chars_.begin() + --cursor_);
}

void EditLine::erase() {
    if (!dropSelection() && cursor_ < size())
        chars_.erase(chars_.begin() + cursor_);
}

void EditLine::left() {
    selected_ = false;
    if (cursor_ > 0)
        --cursor_;
}

void EditLine::right() {
    selected_ = false;
    if (cursor_ < size())
        ++cursor_;
}

void EditLine::moveTo(int pos) {
    selected_ = false;
    cursor_ = std::clamp(pos, 0, size());
}

int EditLine::scrollFor(int width) {
    // One cell stays free for the cursor behind the last character.
    const int room = std::max(1, width - 1);
    if (cursor_ < scroll_)
        scroll_ = cursor_;
    // With width 10, room is 9: a cursor at 12 moves scroll_ from 0 to 3.
    if (cursor_ > scroll_ + room)
        scroll_ = cursor_ - room;
    scroll_ = std::clamp(scroll_, 0, std::max(0, size() - room));
    if (cursor_ < scroll_)
        scroll_ = cursor_;
    return scroll_;
}

std::string EditLine::visible(int first, int width) const {
    std::string s;
    for (int i = first; i < size() && i < first + width; ++i)
        s += chars_[static_cast<std::size_t>(i)];
    return s;
}

} // namespace marvola::tui
