#include "shell/tui/Keys.h"

#include "shell/tui/Layout.h"

#include <curses.h>

#include <climits>
#include <cwchar>

namespace marvola::tui {

namespace {

std::string toUtf8(wint_t ch) {
    char buf[MB_LEN_MAX];
    std::mbstate_t state{};
    const std::size_t n = std::wcrtomb(buf, static_cast<wchar_t>(ch), &state);
    if (n == static_cast<std::size_t>(-1))
        return {};
    return std::string(buf, n);
}

Input fromKeyCode(wint_t code) {
    switch (code) {
    case KEY_BTAB:
        return {Key::BackTab};
    case KEY_ENTER:
        return {Key::Enter};
    case KEY_BACKSPACE:
        return {Key::Backspace};
    case KEY_DC:
        return {Key::Delete};
    case KEY_HOME:
    case KEY_FIND:
        return {Key::Home};
    case KEY_END:
    case KEY_SELECT:
        return {Key::End};
    case KEY_LEFT:
        return {Key::Left};
    case KEY_RIGHT:
        return {Key::Right};
    case KEY_UP:
        return {Key::Up};
    case KEY_DOWN:
        return {Key::Down};
    case KEY_RESIZE:
        return {Key::Resize};
    case KEY_MOUSE: {
        MEVENT ev{};
        if (getmouse(&ev) != OK)
            return {};
        if ((ev.bstate & (BUTTON1_PRESSED | BUTTON1_CLICKED)) == 0)
            return {};
        Input in{Key::Click};
        in.row = ev.y;
        in.col = ev.x;
        return in;
    }
    default:
        if (code == static_cast<wint_t>(KEY_F(10)))
            return {Key::F10};
        return {};
    }
}

Input fromChar(wint_t ch) {
    switch (ch) {
    case L'\t':
        return {Key::Tab};
    case L'\r':
    case L'\n':
        return {Key::Enter};
    case 3:
        return {Key::CtrlC};
    case 8:
    case 127:
        return {Key::Backspace};
    default:
        break;
    }
    if (ch < 32)
        return {};
    Input in{Key::Char};
    in.text = toUtf8(ch);
    return in;
}

} // namespace

void enableMouse() {
    mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_RELEASED, nullptr);
    mouseinterval(0);
}

Input readInput() {
    for (;;) {
        wint_t ch = 0;
        const int kind = wget_wch(stdscr, &ch);
        if (kind == ERR)
            continue;
        Input in;
        if (kind == KEY_CODE_YES) {
            in = fromKeyCode(ch);
        } else if (ch == 27) {
            // A character right behind Esc is Alt with that character.
            wtimeout(stdscr, 30);
            wint_t next = 0;
            const int k2 = wget_wch(stdscr, &next);
            wtimeout(stdscr, -1);
            if (k2 == OK && next >= 32 && next != 127) {
                in.key = Key::Alt;
                in.text = foldLetter(toUtf8(next));
            } else if (k2 == ERR) {
                in.key = Key::Escape;
            } else {
                in = k2 == KEY_CODE_YES ? fromKeyCode(next) : fromChar(next);
            }
        } else {
            in = fromChar(ch);
        }
        if (in.key != Key::None)
            return in;
    }
}

} // namespace marvola::tui
