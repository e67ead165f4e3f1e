// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

namespace marvola::tui::testing {
namespace {

using Clock = std::chrono::steady_clock;

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Polls until a file the pane's script writes is there; its contents, or
// empty when it does not come.
std::string waitForFile(const std::filesystem::path& file) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    return contents(file);
}

// The game in the pane under a script: the game's process id goes to "pid";
// when it has ended, its status as the shell tells it (128 + the signal for
// a signal) goes to "status", and the pane stays, so that what the game left
// of the terminal can be read.
class KeptGame : public GameInTmux {
  protected:
    std::filesystem::path file(const char* name) const { return dir_ / name; }

    // before: shell commands ahead of the game's; input: its stdin; stay:
    // the pane stays open after the game.
    std::string script(const std::string& before, const std::string& input = {},
                       bool stay = true) const {
        std::string s = "cd " + shellWord(dir_.string()) + " || exit 1\n" + before + "\n" +
                        "sh -c 'echo $$ > pid; exec \"$@\"' sh " + gameCommand() + input + "\n" +
                        "status=$?\n"
                        "stty -a | tr ' ;' '\\n\\n' | grep -x -e echo -e -echo -e icanon "
                        "-e -icanon | tr '\\n' ' ' > modes\n"
                        "echo $status > status.part && mv status.part status\n";
        if (stay)
            s += "exec sleep 600\n";
        std::ofstream(file("run.sh")) << s;
        return "sh " + shellWord(file("run.sh").string());
    }

    pid_t gamePid() const { return static_cast<pid_t>(std::stoi(waitForFile(file("pid")))); }
    int status() const {
        const std::string s = waitForFile(file("status"));
        return s.empty() ? -1 : std::stoi(s);
    }

    // From the title picture to a new, unsaved game in the main window.
    void playUntilUnsaved() {
        session_->keys({"Escape"});
        expectMainWindow();
        newGameByKeyboard();
        expectScreen({"Römer Marcus", "202 v.Chr "});
    }

    // The terminal as the shell had it: the normal screen, the cursor shown,
    // no mouse reports, echo and lines.
    void expectTerminalGivenBack() {
        EXPECT_EQ(session_->pane("#{alternate_on}"), "0");
        EXPECT_EQ(session_->pane("#{cursor_flag}"), "1");
        EXPECT_EQ(session_->pane("#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}"),
                  "000");
        EXPECT_EQ(contents(file("modes")), "icanon echo ");
    }
};

struct SignalCase {
    int signal;
    const char* term;
};
void PrintTo(const SignalCase& c, std::ostream* out) {
    *out << "SIG" << sigabbrev_np(c.signal) << " on " << c.term;
}

class EndingSignal : public KeptGame, public ::testing::WithParamInterface<SignalCase> {};

// A signal from outside ends an unsaved game by that signal, keeps the game
// and gives the terminal back; the next start offers the game and OK goes on
// with it.
TEST_P(EndingSignal, KeepsTheGameForTheNextStart) {
    const auto [signal, term] = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(term, script("ulimit -c 0")));
    playUntilUnsaved();
    EXPECT_FALSE(std::filesystem::exists(hangupSave()));
    ASSERT_EQ(kill(gamePid(), signal), 0);

    EXPECT_EQ(status(), 128 + signal);
    EXPECT_NE(contents(hangupSave()).find("Marcus"), std::string::npos);
    expectTerminalGivenBack();
    // Said in the game's language, in the shell's lines.
    expectScreen({"marvola: Das nicht gespeicherte Spiel wurde gesichert; der nächste Start"});

    ASSERT_NO_FATAL_FAILURE(start(term, gameCommand()));
    session_->keys({"Escape"});
    expectScreen({"Ein nicht gespeichertes Spiel von Marcus (202 v.Chr) wurde",
                  "Soll es fortgesetzt werden?", "[ Abbrechen ]"});
    session_->keys({"BTab", "Enter"});
    const std::string s = expectScreen({"Römer Marcus", "202 v.Chr ", "4000 Sesterzen"});
    EXPECT_EQ(s.find("Soll es fortgesetzt werden?"), std::string::npos) << s;
}

INSTANTIATE_TEST_SUITE_P(
    Signals, EndingSignal,
    ::testing::Values(SignalCase{SIGHUP, "tmux-256color"}, SignalCase{SIGHUP, "xterm-256color"},
                      SignalCase{SIGTERM, "xterm-256color"}, SignalCase{SIGQUIT, "tmux-256color"},
                      SignalCase{SIGINT, "xterm-256color"}, SignalCase{SIGUSR1, "xterm-256color"},
                      SignalCase{SIGUSR2, "tmux-256color"}, SignalCase{SIGALRM, "xterm-256color"}),
    [](const auto& info) {
        std::string name = sigabbrev_np(info.param.signal) + std::string("_");
        for (const char* c = info.param.term; *c != '\0'; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A reader gone from the other end of a pipe is no reason to end: the game
// plays on, and a signal that does end it still keeps the game.
TEST_F(KeptGame, SIGPIPEIsIgnored) {
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", script("ulimit -c 0")));
    playUntilUnsaved();
    ASSERT_EQ(kill(gamePid(), SIGPIPE), 0);
    session_->keys({"M-s"});
    expectScreen({"Neu", "Laden", "Speichern", "Ende"});
    EXPECT_FALSE(std::filesystem::exists(file("status")));
    ASSERT_EQ(kill(gamePid(), SIGTERM), 0);
    EXPECT_EQ(status(), 128 + SIGTERM);
    EXPECT_NE(contents(hangupSave()).find("Marcus"), std::string::npos);
}

// Keys from a file or a pipe could not be kept once they ended: the game
// says it needs a terminal, touches nothing of it and ends with 2.
TEST_F(KeptGame, InputThatIsNoTerminalIsRefused) {
    std::ofstream(file("keys"), std::ios::binary) << "\r\x1bsnMarcus\r\r";
    for (const char* input : {" < keys", " < /dev/null", " <&-"}) {
        SCOPED_TRACE(input);
        std::filesystem::remove(file("status"));
        session_.reset();
        session_ = std::make_unique<TmuxSession>("xterm-256color", script("", input));
        ASSERT_TRUE(session_->started());
        EXPECT_EQ(status(), 2);
        EXPECT_FALSE(std::filesystem::exists(stateHome()));
        // One line, wrapped by the pane.
        const std::string line =
            std::string("marvola: Das Spiel im Terminal braucht ein Terminal: die "
                        "Standardeingabe ist ") +
            (std::string_view(input) == " <&-" ? "geschlossen." : "kein Terminal.");
        expectScreen({line.substr(0, 80), line.substr(80)});
        expectTerminalGivenBack();
    }
}

struct GoneCase {
    const char* name;
    int windows;  // 0: the title picture, 1: the main window, 2: a new game
    bool unsaved; // the game then holds an unsaved game
};
void PrintTo(const GoneCase& c, std::ostream* out) {
    *out << c.name;
}

class TerminalGone : public KeptGame, public ::testing::WithParamInterface<GoneCase> {};

// A terminal that goes without a hang-up signal (the game started to ignore
// it) is the end of the input: the game ends at once with status 0, keeping a
// game only where there is one unsaved.
TEST_P(TerminalGone, EndsTheGameAndKeepsWhatIsUnsaved) {
    const GoneCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", script("trap '' HUP", {}, false)));
    if (c.windows == 1) {
        session_->keys({"Escape"});
        expectMainWindow();
    } else if (c.windows == 2) {
        playUntilUnsaved();
    }
    const pid_t pid = gamePid();
    session_.reset();
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (kill(pid, 0) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    if (kill(pid, 0) == 0) {
        ADD_FAILURE() << "the game still runs without its terminal";
        kill(pid, SIGKILL);
    }
    EXPECT_EQ(status(), 0);
    EXPECT_EQ(std::filesystem::exists(hangupSave()), c.unsaved);
    if (c.unsaved) {
        EXPECT_NE(contents(hangupSave()).find("Marcus"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TerminalGone,
                         ::testing::Values(GoneCase{"TheTitlePicture", 0, false},
                                           GoneCase{"TheMainWindowOnly", 1, false},
                                           GoneCase{"ANewGame", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace marvola::tui::testing
