// The terminal baseline: what any ncursesw program does before its first
// frame — set up the terminal the way the game does and draw one framed
// window — and nothing else. With MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME set it
// ends right after that frame, as the game's benchmark build does.
#include <curses.h>
#include <panel.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main() {
    std::setlocale(LC_ALL, "");
    SCREEN* screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr)
        return 1;
    set_term(screen);
    cbreak();
    noecho();
    keypad(stdscr, TRUE);
    curs_set(0);
    if (has_colors())
        start_color();
    WINDOW* win = newwin(14, 62, (LINES - 14) / 2, (COLS - 62) / 2);
    PANEL* panel = new_panel(win);
    box(win, 0, 0);
    mvwaddstr(win, 0, 2, " Marvola ");
    wnoutrefresh(stdscr);
    update_panels();
    doupdate();
    if (std::getenv("MARVOLA_BENCH_EXIT_AFTER_FIRST_FRAME") != nullptr) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    wgetch(win);
    del_panel(panel);
    delwin(win);
    endwin();
    delscreen(screen);
    return 0;
}
