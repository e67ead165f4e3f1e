// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal baseline: what any ncursesw program does before its first
// frame — set up the terminal the way the game does and draw the game's own
// first frame, the title picture, cell by cell from the file the game's
// benchmark build wrote (shell/tui/FrameDump.h) — and nothing else, so that
// the start-up ratio measures what the game adds, not the picture. With
// MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME set it ends right after that frame, as
// the game's benchmark build does.
// Usage: bare_ncurses FRAME-FILE
#include <curses.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Frame {
    int rows = 0, cols = 0;
    std::vector<int> pairs, fgs, bgs; // by cell
    std::vector<cchar_t> cells;       // their pairs set when drawn
};

long number(const char*& at, const char* end) {
    while (at < end && (*at == ' ' || *at == '\n'))
        ++at;
    long value = 0;
    at = std::from_chars(at, end, value).ptr;
    return value;
}

// Read whole and parsed in place, as a program that only wants the cells
// would.
bool readFrame(const char* path, Frame& frame) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return false;
    std::string data;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        data.append(chunk, n);
    std::fclose(file);
    const char* at = data.c_str();
    const char* const end = at + data.size();
    frame.rows = static_cast<int>(number(at, end));
    frame.cols = static_cast<int>(number(at, end));
    if (frame.rows <= 0 || frame.cols <= 0)
        return false;
    const auto count = static_cast<std::size_t>(frame.rows) * static_cast<std::size_t>(frame.cols);
    frame.cells.resize(count);
    frame.pairs.resize(count);
    frame.fgs.resize(count);
    frame.bgs.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        frame.pairs[i] = static_cast<int>(number(at, end));
        frame.fgs[i] = static_cast<int>(number(at, end));
        frame.bgs[i] = static_cast<int>(number(at, end));
        const auto attrs = static_cast<attr_t>(number(at, end));
        // The text starts after the one blank that ends the numbers, and may
        // itself be a blank.
        if (at >= end || *at != ' ')
            return false;
        ++at;
        const char* eol =
            static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        if (eol == nullptr)
            return false;
        wchar_t text[CCHARW_MAX + 1] = {};
        std::mbstate_t state{};
        int n = 0;
        while (at < eol && n < CCHARW_MAX) {
            const std::size_t used =
                std::mbrtowc(&text[n], at, static_cast<std::size_t>(eol - at), &state);
            if (used == 0 || used > static_cast<std::size_t>(eol - at))
                break;
            at += used;
            ++n;
        }
        if (n == 0)
            text[0] = L' ';
        setcchar(&frame.cells[i], text, attrs, 0, nullptr);
        at = eol + 1;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    Frame frame;
    if (argc != 2 || !readFrame(argv[1], frame)) {
        std::fprintf(stderr, "usage: %s FRAME-FILE (as marvola's benchmark build writes it)\n",
                     argv[0]);
        return 2;
    }
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr)
        return 1;
    set_term(screen);
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    const bool colour = has_colors() && start_color() == OK;
    std::vector<bool> defined(static_cast<std::size_t>(colour ? COLOR_PAIRS : 0), false);
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        const int pair = frame.pairs[i];
        if (!colour || pair <= 0 || pair >= COLOR_PAIRS)
            continue;
        if (!defined[static_cast<std::size_t>(pair)]) {
            init_extended_pair(pair, frame.fgs[i], frame.bgs[i]);
            defined[static_cast<std::size_t>(pair)] = true;
        }
        wchar_t text[CCHARW_MAX + 1] = {};
        attr_t attrs = 0;
        short none = 0;
        getcchar(&frame.cells[i], text, &attrs, &none, nullptr);
        setcchar(&frame.cells[i], text, attrs, static_cast<short>(pair), nullptr);
    }
    // A row at a time, as the game puts its picture's rows.
    for (int row = 0; row < frame.rows && row < LINES; ++row)
        mvwadd_wchnstr(
            stdscr, row, 0,
            &frame.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(frame.cols)],
            std::min(frame.cols, COLS));
    wnoutrefresh(stdscr);
    doupdate();
    if (std::getenv("MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME") != nullptr) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    wgetch(stdscr);
    endwin();
    delscreen(screen);
    return 0;
}
