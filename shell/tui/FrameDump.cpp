// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/FrameDump.h"

#ifdef MARVOLA_BENCH_HOOKS
#include <curses.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace marvola::tui {

// Reads curscr, ncurses' own record of what the terminal shows, so the frame must have been
// refreshed to the screen before the call.
void dumpFirstFrame() {
    static bool done = false;
    const char* path = std::getenv("MARVOLA_BENCH_FRAME_FILE");
    if (done || path == nullptr || *path == '\0')
        return;
    // Set before the file is opened, so that a path that cannot be opened is not tried again at
    // the next call.
    done = true;
    std::FILE* out = std::fopen(path, "w");
    if (out == nullptr)
        return;
    std::fprintf(out, "%d %d\n", LINES, COLS);
    for (int row = 0; row < LINES; ++row)
        for (int col = 0; col < COLS; ++col) {
            cchar_t cell;
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attrs = 0;
            short pair = 0;
            // A cell that cannot be read becomes a blank instead of being left out, since the
            // reader counts on LINES x COLS lines.
            if (mvwin_wch(curscr, row, col, &cell) == ERR ||
                getcchar(&cell, text, &attrs, &pair, nullptr) == ERR)
                text[0] = L' ';
            int fg = -1, bg = -1;
            // Pair 0 is the terminal's default colours; it is written with -1 for both.
            if (pair > 0)
                extended_pair_content(pair, &fg, &bg);
            std::string utf8;
            std::mbstate_t state{};
            for (const wchar_t* w = text; *w != L'\0'; ++w) {
                char bytes[MB_LEN_MAX];
                const std::size_t n = std::wcrtomb(bytes, *w, &state);
                if (n != static_cast<std::size_t>(-1))
                    utf8.append(bytes, n);
            }
            // Characters the locale cannot encode were skipped above; the blank keeps the text
            // field from being empty.
            if (utf8.empty())
                utf8 = " ";
            std::fprintf(out, "%d %d %d %lu %s\n", pair, fg, bg,
                         static_cast<unsigned long>(attrs & ~A_COLOR), utf8.c_str());
        }
    std::fclose(out);
}

} // namespace marvola::tui
#else
namespace marvola::tui {
void dumpFirstFrame() {}
} // namespace marvola::tui
#endif
