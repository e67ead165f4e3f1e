#pragma once
#include "ui/DialogWindow.h"

#include <string_view>
#include <vector>

// Which control of an open dialog has the keyboard, and where Tab, the arrow
// keys and Alt+letter take it. Indices are positions in the control list, so
// the order is the template's.
namespace marvola::tui {

using Controls = std::vector<ui::ControlState>;

inline constexpr int kNoFocus = -1;

bool focusable(const ui::ControlState& c);
// The first edit field, else the default button, else the first control that
// takes the focus.
int initialFocus(const Controls& controls);
// The next (step 1) or previous (step -1) control that takes the focus, wrapping.
int nextFocus(const Controls& controls, int current, int step);
// The next or previous enabled radio button of the same group, wrapping.
int radioNeighbour(const Controls& controls, int current, int step);
// The button whose text alone starts with that letter (folded), if it is
// enabled; else kNoFocus.
int mnemonicButton(const Controls& controls, std::string_view letter);
// Whether the button at index is the only one whose text starts with its letter.
bool hasMnemonic(const Controls& controls, int index);
// The default button, or kNoFocus.
int defaultButton(const Controls& controls);

} // namespace marvola::tui
