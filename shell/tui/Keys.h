// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace marvola::tui {

// One thing the player did, decoded from ncurses input.
enum class Key {
    None,
    Char, // text holds one character
    Alt,  // Alt+character; text holds the character, folded to lower case
    Tab,
    BackTab,
    Enter,
    Escape,
    CtrlC, // closes the window on top, the main window too
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    F10,
    Paste,   // text holds what was pasted, control characters dropped
    Click,   // left button pressed at (row, col) of the screen; text "up" when
             // the terminal told press and release as one
    Release, // left button let go at (row, col)
    Resize,
};

struct Input {
    Input(Key k = Key::None) : key(k) {}
    Key key;
    std::string text;
    int row = 0;
    int col = 0;
};

// The game cannot go on on this terminal: an ending signal came (see
// EndSignals.h), or the input is gone (end of file, a terminal that hung up).
// Thrown out of readInput, it unwinds the open windows back to the terminal's
// entry point, which keeps an unsaved game and gives the terminal back.
struct TerminalEnded {};

// Waits until the player does something the front end understands, at most
// timeoutMs milliseconds (-1: as long as it takes); Key::None when the time is
// up. Throws TerminalEnded.
Input readInput(int timeoutMs = -1);

// Teaches ncurses the forms of the editing, paging and function keys that
// xterm, tmux and screen, rxvt and the Linux console send, where the terminal
// description names another form or none, and the bracketed paste's brackets.
void defineKeySequences();

// Bracketed paste on and off: pasted text then comes as one Key::Paste, never
// as keys that would press buttons.
void setBracketedPaste(bool on);

// Turns on mouse reporting; both the xterm and the tmux terminal descriptions
// work with button presses alone.
void enableMouse();

} // namespace marvola::tui
