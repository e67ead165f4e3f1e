// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Keys.h"

#include "shell/tui/EndSignals.h"
#include "shell/tui/Layout.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <deque>

namespace marvola::tui {

namespace {

// Codes of our own for the paste's brackets. They lie past every code that
// ncurses gives the extended keys of the terminal description (from
// KEY_MAX + 1 on: the console's second back tab is one), so that no key of
// the description is taken for a paste.
int gPasteStart = KEY_MAX + 1;
int gPasteEnd = KEY_MAX + 2;

// Inputs read together that readInput hands out one at a time.
std::deque<Input> gQueued;

int firstFreeKeyCode() {
    int free = KEY_MAX + 1;
    // The extended keys are numbered one after the other.
    for (int code = KEY_MAX + 1; code < free + 64; ++code)
        if (keyname(code) != nullptr)
            free = code + 1;
    return free;
}

struct Sequence {
    const char* bytes;
    int code;
};

constexpr Sequence kSequences[] = {
    // Home and End: xterm (normal and application mode), the VT220 forms that
    // tmux, screen and the console send, rxvt.
    {"\033[H", KEY_HOME},
    {"\033[F", KEY_END},
    {"\033OH", KEY_HOME},
    {"\033OF", KEY_END},
    {"\033[1~", KEY_HOME},
    {"\033[4~", KEY_END},
    {"\033[7~", KEY_HOME},
    {"\033[8~", KEY_END},
    {"\033[2~", KEY_IC},
    {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},
    {"\033[6~", KEY_NPAGE},
    // F1-F4: xterm, rxvt, the console; F5-F12 alike in all of them.
    {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)},
    {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)},
    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},
    {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},
    {"\033[[C", KEY_F(3)},
    {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},
    {"\033[15~", KEY_F(5)},
    {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},
    {"\033[21~", KEY_F(10)},
    {"\033[23~", KEY_F(11)},
    {"\033[24~", KEY_F(12)},
    // Shift-Tab as xterm, tmux, screen and rxvt send it, which the console's
    // description does not name.
    {"\033[Z", KEY_BTAB},
};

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
    case KEY_PPAGE:
        return {Key::PageUp};
    case KEY_NPAGE:
        return {Key::PageDown};
    case KEY_RESIZE:
        return {Key::Resize};
    case KEY_MOUSE: {
        MEVENT ev{};
        if (getmouse(&ev) != OK)
            return {};
        Input in{Key::Click};
        in.row = ev.y;
        in.col = ev.x;
        if ((ev.bstate & BUTTON1_RELEASED) != 0) {
            in.key = Key::Release;
        } else if ((ev.bstate &
                    (BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED)) != 0) {
            // ncurses joins the presses and releases it reads at one go into
            // one click, or a double or triple one: they come as the clicks
            // they were, one at a time, so that each meets the window on top
            // when it is taken.
            in.text = "up";
            const int more = (ev.bstate & BUTTON1_TRIPLE_CLICKED) != 0   ? 2
                             : (ev.bstate & BUTTON1_DOUBLE_CLICKED) != 0 ? 1
                                                                         : 0;
            for (int i = 0; i < more; ++i)
                gQueued.push_back(in);
        } else if ((ev.bstate & BUTTON1_PRESSED) == 0) {
            return {};
        }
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

// Everything up to the bracket that closes the paste, as typed text: control
// characters, line breaks among them, go, since a field holds one line.
Input readPaste() {
    Input in{Key::Paste};
    wtimeout(stdscr, 200);
    for (;;) {
        wint_t ch = 0;
        const int kind = wget_wch(stdscr, &ch);
        if (kind == ERR || (kind == KEY_CODE_YES && ch == static_cast<wint_t>(gPasteEnd)))
            break;
        if (kind == OK && ch >= 32 && ch != 127 && !(ch >= 0x80 && ch < 0xA0))
            in.text += toUtf8(ch);
    }
    return in;
}

// A CSI or SS3 sequence that neither the terminal description nor our table
// knows goes whole, up to its final byte, instead of into a field as text.
void dropSequence() {
    wtimeout(stdscr, 30);
    for (int i = 0; i < 32; ++i) {
        wint_t ch = 0;
        if (wget_wch(stdscr, &ch) != OK || ch < 0x20 || ch > 0x7E || ch >= 0x40)
            return; // the final byte, or something no sequence holds
    }
}

Input decode(int kind, wint_t ch) {
    if (kind == KEY_CODE_YES && ch == static_cast<wint_t>(gPasteStart))
        return readPaste();
    if (kind == KEY_CODE_YES)
        return fromKeyCode(ch);
    if (ch != 27)
        return fromChar(ch);
    // A character right behind Esc is Alt with that character.
    wtimeout(stdscr, 30);
    wint_t next = 0;
    const int k2 = wget_wch(stdscr, &next);
    if (k2 == OK && (next == L'[' || next == L'O')) {
        // Alt with "[" or "O" alone; anything behind them makes a sequence.
        wint_t after = 0;
        const int k3 = wget_wch(stdscr, &after);
        if (k3 == ERR) {
            Input in{Key::Alt};
            in.text = foldLetter(toUtf8(next));
            return in;
        }
        // SS3 ends with the byte behind it, CSI with its first in @ to ~.
        if (k3 == OK && next == L'[' && after >= 0x20 && after < 0x40)
            dropSequence();
        return {};
    }
    if (k2 == OK && next >= 32 && next != 127) {
        Input in{Key::Alt};
        in.text = foldLetter(toUtf8(next));
        return in;
    }
    if (k2 == ERR)
        return {Key::Escape};
    return k2 == KEY_CODE_YES ? fromKeyCode(next) : fromChar(next);
}

// Readable, yet nothing to read: the end of a file or a pipe, or a terminal
// that hung up (which also fails the count).
bool inputGone(short events) {
    if ((events & (POLLERR | POLLNVAL)) != 0)
        return true;
    int pending = 0;
    return ioctl(STDIN_FILENO, FIONREAD, &pending) != 0 || pending <= 0;
}

// Waits for input, a signal or the time. Throws when the input is gone: ncurses
// tells that only as no key, at once and for ever.
void waitForInput(int timeoutMs) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeDescriptor(), POLLIN, 0}};
    const int n = poll(fds, fds[1].fd >= 0 ? 2 : 1, timeoutMs);
    if (n < 0 && errno != EINTR && errno != EAGAIN)
        throw TerminalEnded{};
    if (n <= 0)
        return;
    if (fds[1].revents != 0)
        drainWake();
    if (fds[0].revents != 0 && inputGone(fds[0].revents))
        throw TerminalEnded{};
}

} // namespace

void defineKeySequences() {
    // A sequence the description gives one of its extended keys, which this
    // program does not read, is taken for the key it stands for elsewhere.
    for (const Sequence& s : kSequences)
        if (const int code = key_defined(s.bytes); code == 0 || code > KEY_MAX)
            define_key(s.bytes, s.code);
    static const int paste = firstFreeKeyCode();
    gPasteStart = paste;
    gPasteEnd = paste + 1;
    define_key("\033[200~", gPasteStart);
    define_key("\033[201~", gPasteEnd);
}

void setBracketedPaste(bool on) {
    std::fputs(on ? "\033[?2004h" : "\033[?2004l", stdout);
    std::fflush(stdout);
}

void enableMouse() {
    mousemask(BUTTON1_PRESSED | BUTTON1_CLICKED | BUTTON1_RELEASED | BUTTON1_DOUBLE_CLICKED |
                  BUTTON1_TRIPLE_CLICKED,
              nullptr);
    mouseinterval(0);
}

Input readInput(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        if (pendingEndSignal() != 0)
            throw TerminalEnded{};
        if (!gQueued.empty()) {
            const Input in = gQueued.front();
            gQueued.pop_front();
            return in;
        }
        if (takeContinued()) {
            // The size now, and every cell drawn anew over what the shell left.
            winsize ws{};
            if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
                resize_term(ws.ws_row, ws.ws_col);
            clearok(curscr, TRUE);
            return {Key::Resize};
        }
        // ncurses may hold bytes it has read already (the rest of a sequence
        // it did not know), which poll cannot see, and a character may come
        // in pieces: ncurses gets a moment of its own before the wait.
        wtimeout(stdscr, 10);
        wint_t ch = 0;
        const int kind = wget_wch(stdscr, &ch);
        if (kind != ERR) {
            const Input in = decode(kind, ch);
            if (in.key != Key::None)
                return in;
            continue;
        }
        int wait = -1;
        if (timeoutMs >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0)
                return {};
            wait = static_cast<int>(left);
        }
        waitForInput(wait);
    }
}

} // namespace marvola::tui
