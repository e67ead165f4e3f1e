// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace marvola::tui::testing {

// The game binary running in a private tmux server, 80 x 25, driven by keys
// and raw mouse reports and read back through capture-pane.
class TmuxSession {
  public:
    // term is the TERM the game sees inside tmux.
    TmuxSession(std::string term, std::string command);
    // Ends the server and waits until the pane's process is gone: the game
    // hung up keeps its game in the test's folder, which must be done before
    // the folder goes.
    ~TmuxSession();
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    bool started() const { return started_; }
    std::string screen() const;
    // The screen with its colours and video attributes as escape sequences.
    std::string screenWithAttributes() const;
    // Polls the screen until it holds every text, for at most a few seconds;
    // returns the last screen either way.
    std::string waitFor(const std::vector<std::string>& texts) const;
    std::string waitFor(const std::string& text) const { return waitFor(std::vector{text}); }
    std::string waitUntil(const std::function<bool(const std::string&)>& done) const;
    // What tmux knows of the pane, by its format ("#{alternate_on}").
    std::string pane(const std::string& format) const;
    // Where the terminal cursor stands and the screen's line there, read at
    // one moment: what a screen reader that follows the cursor reads.
    struct Cursor {
        int row = -1;
        int col = -1;
        bool shown = false;
        std::string line;
        std::string fromCursor() const;   // the line from the cursor's cell on
        std::string beforeCursor() const; // the line up to the cursor's cell
    };
    Cursor cursor() const;
    // Everything the program in the pane writes from now on is added to the file.
    void recordOutput(const std::string& file) const;
    // Polls until the screen is no longer the given one and has settled.
    std::string waitForChange(const std::string& before) const;
    bool running() const;
    bool waitForExit() const;

    void keys(const std::vector<std::string>& names) const; // tmux key names
    void type(std::string_view text) const;                 // literal text
    // Pasted as a terminal pastes, in brackets where the game asked for them.
    void paste(const std::string& text) const;
    // A left click at a screen cell, encoded as the terminal description asks.
    void click(int row, int col) const;
    // Clicks on the cells one after the other, sent at once: as fast as the
    // clicks of a double click come, whatever the machine's load.
    void clicks(const std::vector<std::pair<int, int>>& cells) const;
    // The halves of a click, to move between them.
    void press(int row, int col) const;
    void release(int row, int col) const;
    void resize(int cols, int rows) const;

  private:
    void mouse(int row, int col, bool down) const;
    // The send-keys arguments of a press or a release, as mouse() sends it.
    std::string mouseReport(int row, int col, bool down) const;
    std::string tmux(const std::string& args) const;
    std::string socket_;
    std::string term_;
    bool started_ = false;
    int panePid_ = -1;
};

// How a cell of a screen captured with its attributes is drawn: its colours,
// bold, underline and reverse video, as one text to compare.
std::string styleOfCell(const std::string& attributed, int row, int col);

// The cell where a text starts on a captured screen, or {-1, -1}.
struct Found {
    int row = -1;
    int col = -1;
};
Found findOnScreen(const std::string& screen, std::string_view text);

} // namespace marvola::tui::testing
