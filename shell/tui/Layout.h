// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Mnemonic.h"
#include "ui/Template.h"
#include "ui/TextLayout.h"

#include <string>
#include <string_view>
#include <vector>

// Where things go on the terminal, in character cells. Nothing here touches
// the screen, so that the mapping can be checked without a terminal.
namespace marvola::tui {

// A cell of a window or of the screen; {-1, -1} for none.
struct Cell {
    int row = -1;
    int col = -1;
};

// A dialog's window: a one-cell frame around the client area, with the menu bar
// as the first row inside the frame when the template has a menu.
struct DialogGeometry {
    int rows = 0;
    int cols = 0;
    int clientTop = 1; // window row of the client area's first row
    int clientLeft = 1;
    // How many of the template's cell rows before a given one are kept, where
    // rows have been given up to fit a short screen; empty when all are kept.
    std::vector<int> keptBefore;
    // The client row a template row lands on (a row given up: the next kept one).
    int clientRow(int templateRow) const;
};
DialogGeometry dialogGeometry(const ui::DialogTemplate& t);
// The same window made no taller than maxRows where it can be: rows that no
// control occupies are given up, first those below the last control, then
// those outside the group boxes from the bottom up, then blank rows inside a
// group box. No control moves onto another, so the dialog may stay taller.
DialogGeometry fitDialog(const ui::DialogTemplate& t, int maxRows);

// The top-left cell that centres a window of the given extent on the screen:
// half the screen less half the window, integer halves.
int centredOrigin(int screenExtent, int windowExtent);

// One line of a control's text, relative to the control's cell rectangle.
struct TextLine {
    int row = 0;
    int col = 0;
    std::string text;
};

// The lines a static text shows: wrapped inside its rectangle (line breaks
// honoured), each line aligned as the template says, at most as many lines as
// the rectangle has rows.
std::vector<TextLine> layoutText(const ui::ControlTemplate& c, std::string_view text);

// Whether a multi-line text runs on into the next one: that one starts on the
// row below this one's rectangle, as wide and in the same column, and this
// text stops short of a sentence's end. The two then read as one paragraph,
// laid out by flowText, so that the rows this one leaves empty do not break
// the sentence.
bool runsOnInto(const ui::ControlTemplate& c, std::string_view text,
                const ui::ControlTemplate& next);
// The lines of a text and the one it runs on into, across both rectangles,
// relative to the first.
std::vector<TextLine> flowText(const ui::ControlTemplate& c, std::string_view text,
                               const ui::ControlTemplate& next, std::string_view nextText);

// The visible width of an edit field: its rectangle, but room for at least ten
// characters and the cursor.
int editWidth(const ui::ControlTemplate& c);

using ui::firstChar;
using ui::foldLetter;
using ui::Mnemonic;
using ui::parseMnemonic;

// What a button or radio button shows, its "&" read: the marked letter's place
// is in the label as shown.
Mnemonic buttonLabel(std::string_view text);
Mnemonic radioLabel(bool checked, std::string_view text);
// Where the terminal cursor stands on a focused button or radio button, from
// the label's first cell: on the button's first letter and on the radio's
// mark, where a screen reader that follows the cursor starts to read.
inline constexpr int kButtonWordsAt = 2;
inline constexpr int kRadioMarkAt = 1;

// Where each popup title sits in the menu bar of a window cols cells wide
// (frame included): left-aligned titles from the left, right-aligned ones at
// the right end.
struct MenuSlot {
    int col = 0; // window column of the slot's first cell
    int width = 0;
    Mnemonic title; // text with a blank at either side
};
std::vector<MenuSlot> menuSlots(const ui::MenuTemplate& menu, int windowCols);

} // namespace marvola::tui
