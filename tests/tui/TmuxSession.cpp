// SPDX-License-Identifier: GPL-3.0-or-later
#include "TmuxSession.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace marvola::tui::testing {

namespace {

using Clock = std::chrono::steady_clock;
// The longest any single wait here lasts. A wait for the screen that runs out returns the last
// screen instead of failing, so the caller has to check what it got.
constexpr auto kTimeout = std::chrono::seconds(10);
constexpr auto kPoll = std::chrono::milliseconds(40);

// Makes one shell word of any text. A single quote cannot stand inside single quotes, so it closes
// them, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
std::string quoted(std::string_view s) {
    std::string out = "'";
    for (char ch : s) {
        if (ch == '\'')
            out += "'\\''";
        else
            out += ch;
    }
    return out + "'";
}

// Runs a shell command and returns its standard output. The exit status is dropped, and a command
// that cannot be started gives an empty string.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        std::array<char, 4096> buf{};
        while (std::size_t n = std::fread(buf.data(), 1, buf.size(), p))
            out.append(buf.data(), n);
        pclose(p);
    }
    return out;
}

// Gone or a zombie: either way done with its files.
bool processGone(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The state letter follows the program's name in parentheses. The name may itself hold blanks
    // or parentheses, so the last closing one is looked for.
    const auto paren = line.rfind(')');
    return paren == std::string::npos || line.compare(paren, 3, ") Z") == 0;
}

} // namespace

// socket_ has to be declared before term_ in the class: its initialiser reads term, which the one
// of term_ moves from. Process id and terminal name in the socket keep this server apart from the
// user's own and from other test runs.
TmuxSession::TmuxSession(std::string term, std::string command)
    : socket_(fmt::format("marvola-test-{}-{}", getpid(), term)), term_(std::move(term)) {
    // Ends a server left over on the same socket, whose session would otherwise be taken for the
    // new one.
    tmux("kill-server");
    // An empty LC_ALL counts as unset, so LANG decides and the program runs in UTF-8 whatever the
    // caller's locale.
    const std::string inner = fmt::format("env TERM={} LANG=C.UTF-8 LC_ALL= {}", term_, command);
    // With /dev/null as its configuration tmux ignores the user's settings. The inner command is
    // quoted as one word, because tmux hands it to a shell of its own.
    tmux(fmt::format("-f /dev/null new-session -d -x 80 -y 25 {}", quoted(inner)));
    started_ = running();
    if (started_)
        panePid_ = std::atoi(pane("#{pane_pid}").c_str());
}

// Killing the server does not wait for the program in the pane. Waiting for it here, within the
// time limit, lets a test remove or read its files afterwards. With panePid_ at 0 there is nothing
// to wait for.
TmuxSession::~TmuxSession() {
    tmux("kill-server");
    const auto deadline = Clock::now() + kTimeout;
    while (panePid_ > 0 && !processGone(panePid_) && Clock::now() < deadline)
        std::this_thread::sleep_for(kPoll);
}

// Error messages are thrown away, so a failed command shows only as empty output.
std::string TmuxSession::tmux(const std::string& args) const {
    return run(fmt::format("tmux -L {} {} 2>/dev/null", socket_, args));
}

// The session ends with the command in its pane, which is how waitForExit learns that the program
// is done.
bool TmuxSession::running() const {
    return std::system(fmt::format("tmux -L {} has-session 2>/dev/null", socket_).c_str()) == 0;
}

std::string TmuxSession::screen() const {
    return tmux("capture-pane -p");
}

std::string TmuxSession::screenWithAttributes() const {
    return tmux("capture-pane -p -e");
}

void TmuxSession::paste(const std::string& text) const {
    // The -- keeps a text that begins with a dash from being read as an option.
    tmux(fmt::format("set-buffer -- {}", quoted(text)));
    // With -p the text is wrapped in paste brackets if the program has asked for them.
    tmux("paste-buffer -p");
}

void TmuxSession::resize(int cols, int rows) const {
    tmux(fmt::format("resize-window -x {} -y {}", cols, rows));
}

// All the texts must stand on the same screen; seen one after another they do not count.
std::string TmuxSession::waitFor(const std::vector<std::string>& texts) const {
    return waitUntil([&](const std::string& s) {
        for (const auto& t : texts)
            if (s.find(t) == std::string::npos)
                return false;
        return true;
    });
}

std::string TmuxSession::waitUntil(const std::function<bool(const std::string&)>& done) const {
    const auto deadline = Clock::now() + kTimeout;
    std::string s;
    do {
        s = screen();
        if (done(s))
            return s;
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    return s;
}

std::string TmuxSession::pane(const std::string& format) const {
    std::string out = tmux("display-message -p " + quoted(format));
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

TmuxSession::Cursor TmuxSession::cursor() const {
    // One tmux command, so that the place and the screen belong together.
    const std::string out =
        tmux("display-message -p '#{cursor_x} #{cursor_y} #{cursor_flag}' \\; capture-pane -p");
    Cursor c;
    std::istringstream in(out);
    std::string first;
    int shown = 0;
    // Without three numbers on the first line there is no cursor to report, and a default one is
    // returned.
    if (!std::getline(in, first) ||
        std::sscanf(first.c_str(), "%d %d %d", &c.col, &c.row, &shown) != 3)
        return {};
    c.shown = shown != 0;
    std::string line;
    for (int row = 0; std::getline(in, line); ++row)
        if (row == c.row)
            c.line = line;
    return c;
}

namespace {

// The line with as many blanks added as tmux left out at its end for the
// column to lie on it, and the byte where that column starts.
std::pair<std::string, std::size_t> columnOf(std::string line, int col) {
    // Columns are counted in characters by skipping UTF-8 continuation bytes: in "für" column 2 is
    // the r, at byte 3.
    int at = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 && at++ == col)
            return {line, i};
    // For "ab" and column 5 three blanks are added, and the column starts at byte 5, the end of
    // the line.
    line.append(static_cast<std::size_t>(col - at), ' ');
    return {line, line.size()};
}

} // namespace

std::string TmuxSession::Cursor::fromCursor() const {
    const auto [full, at] = columnOf(line, col);
    return full.substr(at);
}

std::string TmuxSession::Cursor::beforeCursor() const {
    const auto [full, at] = columnOf(line, col);
    return full.substr(0, at);
}

void TmuxSession::recordOutput(const std::string& file) const {
    // Quoted twice because two shells read it: the file name for the one that runs cat, the whole
    // command for the one that starts tmux.
    tmux(fmt::format("pipe-pane -o {}", quoted("cat >> " + quoted(file))));
}

// The caller must take before ahead of the key it sends, or the change may already be part of it.
// If nothing changes in time, the result equals before.
std::string TmuxSession::waitForChange(const std::string& before) const {
    const auto deadline = Clock::now() + kTimeout;
    std::string s;
    do {
        s = screen();
        if (s != before) {
            // A screen is drawn in pieces: wait until it holds still.
            for (std::string next; Clock::now() < deadline; s = next) {
                // Two captures in a row, one poll apart, have to be equal. The deadline is the one
                // set above, not a new one.
                std::this_thread::sleep_for(kPoll);
                next = screen();
                if (next == s)
                    break;
            }
            return s;
        }
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    return s;
}

bool TmuxSession::waitForExit() const {
    const auto deadline = Clock::now() + kTimeout;
    while (Clock::now() < deadline) {
        if (!running())
            return true;
        std::this_thread::sleep_for(kPoll);
    }
    return false;
}

// The names are not quoted, so one with a character special to the shell must come quoted already.
// Names such as Enter are sent as keys.
void TmuxSession::keys(const std::vector<std::string>& names) const {
    std::string args = "send-keys";
    for (const auto& n : names)
        args += " " + n;
    tmux(args);
}

// With -l the text is typed as it stands: "Enter" would arrive as five letters.
void TmuxSession::type(std::string_view text) const {
    tmux("send-keys -l " + quoted(text));
}

// Only builds the tmux command, so that clicks can join several into one call. Row and column
// count from 0, while the reports count from 1.
std::string TmuxSession::mouseReport(int row, int col, bool down) const {
    // xterm's description asks for SGR reports, tmux's for the classic ones.
    if (term_.rfind("xterm", 0) == 0) {
        // Row 4, column 9 gives 10;5, column first. The final letter tells press (M) from release
        // (m).
        const std::string at = fmt::format("{};{}", col + 1, row + 1);
        return fmt::format("send-keys -l {}", quoted("\x1b[<0;" + at + (down ? "M" : "m")));
    }
    // Here each value is a single byte with 32 added, so column 9 is sent as 42, hex 2a. Columns
    // past 222 would not fit in a byte.
    return fmt::format("send-keys -H 1b 5b 4d {:x} {:x} {:x}", down ? 0x20 : 0x23, 33 + col,
                       33 + row);
}

void TmuxSession::mouse(int row, int col, bool down) const {
    tmux(mouseReport(row, col, down));
}

void TmuxSession::clicks(const std::vector<std::pair<int, int>>& cells) const {
    std::string commands;
    // All presses and releases go out in one tmux call, without the pause of a new process between
    // them that click has.
    for (const auto& [row, col] : cells)
        for (const bool down : {true, false})
            commands += (commands.empty() ? "" : " \\; ") + mouseReport(row, col, down);
    tmux(commands);
}

void TmuxSession::click(int row, int col) const {
    mouse(row, col, true);
    mouse(row, col, false);
}

void TmuxSession::press(int row, int col) const {
    mouse(row, col, true);
}

void TmuxSession::release(int row, int col) const {
    mouse(row, col, false);
}

// Reads the output of screenWithAttributes from the top, keeping the current style, and describes
// it on reaching the cell, as in "fg 39 bg 49 bold". The result is empty if the text ends before
// that cell.
std::string styleOfCell(const std::string& attributed, int row, int col) {
    // tmux sends only what changes from one cell to the next, across lines.
    std::string fg = "39", bg = "49";
    bool bold = false, underline = false, reverse = false;
    int at = 0;
    int r = 0;
    const std::string& text = attributed;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '\n') {
            ++r, ++i;
            at = 0;
            if (r > row)
                break;
            continue;
        }
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            const std::size_t end = text.find('m', i);
            if (end == std::string::npos)
                break;
            std::vector<std::string> params;
            std::istringstream ps(text.substr(i + 2, end - i - 2));
            for (std::string p; std::getline(ps, p, ';');)
                params.push_back(p);
            // A sequence without parameters means the same as 0, a full reset.
            if (params.empty())
                params.emplace_back("0");
            for (std::size_t k = 0; k < params.size(); ++k) {
                const std::string& p = params[k];
                // An indexed colour takes three parameters, so 38;5;196 is kept as "5;196".
                // Skipping the other two matters: in 48;5;4 the 4 would otherwise switch underline
                // on.
                if ((p == "38" || p == "48") && k + 2 < params.size()) {
                    (p == "38" ? fg : bg) = params[k + 1] + ";" + params[k + 2];
                    k += 2;
                } else if (p == "0" || p.empty()) {
                    fg = "39", bg = "49";
                    bold = underline = reverse = false;
                } else if (p == "1" || p == "22") {
                    bold = p == "1";
                } else if (p == "4" || p == "24") {
                    underline = p == "4";
                } else if (p == "7" || p == "27") {
                    reverse = p == "7";
                } else if (p.size() == 2 && (p[0] == '3' || p[0] == '9')) {
                    fg = p;
                } else if (p.size() == 2 && p[0] == '4') {
                    bg = p;
                }
            }
            i = end + 1;
            continue;
        }
        // A character is counted at its first byte, after the sequences before it have been
        // applied, so the style is the one it is drawn in.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (r == row && at == col)
                return fmt::format("fg {} bg {}{}{}{}", fg, bg, bold ? " bold" : "",
                                   underline ? " underline" : "", reverse ? " reverse" : "");
            ++at;
        }
        ++i;
    }
    return {};
}

// Finds the first match from the top, within a single line; a text that wraps onto the next is not
// found.
Found findOnScreen(const std::string& screen, std::string_view text) {
    std::istringstream in(screen);
    std::string line;
    for (int row = 0; std::getline(in, line); ++row) {
        const auto at = line.find(text);
        if (at == std::string::npos)
            continue;
        // Turns the byte offset into a column: in "Vermögen: 3" the 3 is at byte 11 but in column
        // 10, because ö takes two bytes.
        int col = 0;
        for (std::size_t i = 0; i < at; ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
                ++col;
        return {row, col};
    }
    return {};
}

} // namespace marvola::tui::testing
