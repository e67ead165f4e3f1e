// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace marvola::tui {

// The text of an edit field with its cursor, one entry per character so that
// umlauts move and delete as one.
class EditLine {
  public:
    explicit EditLine(int capacity = ui::kDefaultEditCapacity) : capacity_(capacity) {}

    // Replaces the text (cut to the capacity); the cursor goes to its end.
    void set(std::string_view text);
    std::string text() const;
    int size() const { return static_cast<int>(chars_.size()); }
    int cursor() const { return cursor_; }
    int capacity() const { return capacity_; }

    // The whole text is selected, as when the field gets the focus: typing or
    // deleting replaces it, moving the cursor drops the selection.
    void selectAll() { selected_ = !chars_.empty(); }
    bool selected() const { return selected_; }

    // Returns false when the field is full.
    bool insert(std::string_view oneChar);
    void backspace();
    void erase(); // the character under the cursor
    void home() {
        selected_ = false;
        cursor_ = 0;
    }
    void end() {
        selected_ = false;
        cursor_ = size();
    }
    void left();
    void right();
    void moveTo(int pos);

    // The first character to show in a field width cells wide, so that the
    // cursor stays visible.
    int scrollFor(int width);
    // The characters from first, at most width of them.
    std::string visible(int first, int width) const;

  private:
    bool dropSelection();

    std::vector<std::string> chars_;
    int cursor_ = 0;
    int capacity_;
    int scroll_ = 0;
    bool selected_ = false;
};

// Splits a UTF-8 text into its characters.
std::vector<std::string> splitChars(std::string_view text);

} // namespace marvola::tui
