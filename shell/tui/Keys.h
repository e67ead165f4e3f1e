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
    F10,
    Click, // left button pressed at (row, col) of the screen
    Resize,
};

struct Input {
    Input(Key k = Key::None) : key(k) {}
    Key key;
    std::string text;
    int row = 0;
    int col = 0;
};

// Blocks until the player does something the front end understands.
Input readInput();

// Turns on mouse reporting; both the xterm and the tmux terminal descriptions
// work with button presses alone.
void enableMouse();

} // namespace marvola::tui
