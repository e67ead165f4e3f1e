// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <curses.h>

namespace marvola::tui {

// What a cell shows; each role is one colour pair (or, on a monochrome
// terminal, one video attribute, so that the focus still shows).
enum class Role {
    Desktop,
    Dialog,
    Caption,
    Focus,
    Disabled,
    Field,
    FieldFocus,
    MenuBar,
    MenuFocus,
    Icon,
    Warning,
};

// Call once after the screen is set up.
void initColors();
attr_t attrFor(Role role);
// Text drawn with base, stood out (a default button): bold, but where bold
// stands for disabled.
attr_t emphasized(attr_t base);
// A hotkey letter in text drawn with base: underlined, or in a colour of its
// own where the terminal cannot underline in colour (the Linux console).
attr_t hotkeyAttr(attr_t base);

// Whether the roles are drawn in colour pairs, and the first pair number they
// leave free for pictures.
bool coloursInUse();
// The colour number behind a role's cells; -1 where no colours are in use.
int roleBackground(Role role);
int firstFreePair();

} // namespace marvola::tui
