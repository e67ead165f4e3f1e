// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Terminal.h"

#include "shell/tui/Colors.h"
#include "shell/tui/Keys.h"
#include "ui/Translate.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace marvola::tui {

namespace {

bool isUtf8() {
    const std::string_view set = nl_langinfo(CODESET);
    return set == "UTF-8" || set == "utf8";
}

// The locale the environment asks for, in the order the C library reads it.
std::string_view namedLocale() {
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* v = std::getenv(var); v != nullptr && *v != '\0')
            return v;
    return {};
}

SCREEN* gScreen = nullptr;

// Ctrl-C reaches the game as a key, which closes the window on top, instead of
// ending the program with an unsaved game in it. Only the interrupt character
// goes: Ctrl-Z still suspends and Ctrl-Backslash still quits. ncurses keeps
// the mode as the program's own and gives the shell its character back at the
// end.
void takeInterruptKey() {
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) != 0)
        return;
    mode.c_cc[VINTR] = _POSIX_VDISABLE;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0)
        def_prog_mode();
}

// A capability the terminal description has, or nullptr.
const char* capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s == nullptr || s == reinterpret_cast<char*>(-1) || *s == '\0' ? nullptr : s;
}

bool isClosed(int fd) {
    return fcntl(fd, F_GETFD) < 0 && errno == EBADF;
}

// Empty when fd is a terminal.
std::string whyNotATerminal(int fd) {
    if (isatty(fd) != 0)
        return {};
    return ui::tr(fd == STDOUT_FILENO ? N_("die Standardausgabe ist kein Terminal")
                                      : N_("die Standardeingabe ist kein Terminal"));
}

std::string withTerm(std::string_view format, const char* term) {
    const std::string args[] = {term};
    return ui::fillPlaceholders(ui::tr(format), args, 1);
}

} // namespace

void chooseLocale() {
    // A locale the system lacks (LANG=en_US.UTF-8 with only C.UTF-8
    // installed) is not taken at all: the game still speaks its language
    // (read from the variables themselves) and draws in UTF-8.
    const bool taken = std::setlocale(LC_ALL, "") != nullptr;
    if (isUtf8())
        return;
    const std::string_view named = namedLocale();
    if (taken && !named.empty() && named != "C" && named != "POSIX")
        return;
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr)
        std::setlocale(LC_CTYPE, "C.utf8");
}

bool cursorShown() {
    const char* v = std::getenv("MARVOLA_CURSOR");
    return v == nullptr || std::string_view(v) != "0";
}

std::string whyStreamClosed() {
    if (isClosed(STDOUT_FILENO))
        return ui::tr(N_("die Standardausgabe ist geschlossen"));
    if (isClosed(STDIN_FILENO))
        return ui::tr(N_("die Standardeingabe ist geschlossen"));
    return {};
}

std::string whyNoTerminal() {
    if (std::string why = whyStreamClosed(); !why.empty())
        return why;
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0')
        return ui::tr(N_("TERM ist nicht gesetzt"));
    int error = 0;
    if (setupterm(term, STDOUT_FILENO, &error) != OK)
        return withTerm(N_("TERM={} ist unbekannt"), term);
    const char* cup = tigetstr(const_cast<char*>("cup"));
    const bool placesCursor = cup != nullptr && cup != reinterpret_cast<char*>(-1) &&
                              tigetflag(const_cast<char*>("hc")) <= 0;
    del_curterm(cur_term);
    if (!placesCursor)
        return withTerm(N_("TERM={} kann den Cursor nicht setzen"), term);
    if (const std::string why = whyNotATerminal(STDOUT_FILENO); !why.empty())
        return why;
    return whyNotATerminal(STDIN_FILENO);
}

TerminalSession::TerminalSession(EndSignals& signals) : signals_(signals) {
    chooseLocale();
    // newterm, unlike initscr, reports an unknown terminal instead of exiting.
    gScreen = newterm(nullptr, stdout, stdin);
    if (gScreen == nullptr) {
        std::fputs(withTerm(N_("marvola: Das Terminal „{}“ kann nicht benutzt werden.\n"),
                            std::getenv("TERM") != nullptr ? std::getenv("TERM") : "")
                       .c_str(),
                   stderr);
        return;
    }
    set_term(gScreen);
    ok_ = true;
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    defineKeySequences();
    set_escdelay(25);
    takeInterruptKey();
    curs_set(cursorShown() ? 1 : 0);
    initColors();
    enableMouse();
    setBracketedPaste(true);
    signals_.wakeOnResize();
}

TerminalSession::~TerminalSession() {
    if (!ok_)
        return;
    signals_.stopWakingOnResize();
    setBracketedPaste(false);
    endwin();
    // Without an alternate screen (the Linux console) the game's last frame
    // would stay behind the shell's prompt.
    if (capability("smcup") == nullptr)
        if (const char* clear = capability("clear")) {
            putp(clear);
            std::fflush(stdout);
        }
    delscreen(gScreen);
    gScreen = nullptr;
}

} // namespace marvola::tui
