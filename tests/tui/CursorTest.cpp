// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"
#include "TableStrokes.h"
#include "WindowAlone.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/Layout.h"
#include "tests/ui/KeyboardCases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The terminal cursor stands on what has the focus, so that a screen reader
// that follows it (Speakup, BRLTTY, Fenrir, Orca's terminal review) reads the
// right line: read in tmux after every key, as such a reader would.
namespace marvola::tui::testing {
namespace {

using marvola::testing::KeyboardCase;
using marvola::testing::RecordingDialog;
using Clock = std::chrono::steady_clock;
using Cursor = TmuxSession::Cursor;

constexpr auto kPatience = std::chrono::seconds(10);
// What an empty field reads from its caret on.
const std::string kEmptyField(10, ' ');
constexpr auto kPoll = std::chrono::milliseconds(40);

// Polls the cursor until the check finds nothing amiss (it returns what is
// wrong, empty when nothing is); fails with the last finding.
void expectCursor(const TmuxSession& session,
                  const std::function<std::string(const Cursor&)>& check,
                  const std::string& after) {
    const auto deadline = Clock::now() + kPatience;
    std::string wrong;
    Cursor c;
    do {
        c = session.cursor();
        wrong = check(c);
        if (wrong.empty())
            return;
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < deadline);
    ADD_FAILURE() << "after " << after << ": " << wrong << "\ncursor at row " << c.row
                  << ", column " << c.col << " of\n"
                  << session.screen();
}

// What is wrong with the cursor for the control that has the focus on the
// layer, whose window's top left cell is at (top, left) on the screen: it
// must lie in the control's cells, and the line must read, from the cursor
// on, a button's label, a radio button's mark and label, and up to it the
// text of a field (the caret at its end).
std::string misread(const Cursor& c, DialogLayer& layer, int top, int left) {
    if (layer.focus() < 0)
        return "nothing has the focus";
    const auto& control = layer.window().controls()[static_cast<std::size_t>(layer.focus())];
    auto r = controlCells(*control.tpl, layer.geometry());
    if (control.tpl->kind == ui::ControlKind::Edit)
        r.cols = editWidth(*control.tpl) + 1; // the caret may stand after the last letter
    const std::string what = "control " + std::to_string(control.tpl->id) + " \"" + control.text +
                             "\" at row " + std::to_string(top + r.row) + ", column " +
                             std::to_string(left + r.col);
    if (c.row < top + r.row || c.row >= top + r.row + std::max(1, r.rows) || c.col < left + r.col ||
        c.col >= left + r.col + r.cols)
        return "the cursor is not on " + what;
    if (!c.shown)
        return "the cursor does not show";
    std::string said;
    switch (control.tpl->kind) {
    case ui::ControlKind::Button:
        said = parseMnemonic(control.text).text;
        if (c.fromCursor().rfind(said, 0) != 0)
            return "the line at the cursor does not start with \"" + said + "\" of " + what;
        return {};
    case ui::ControlKind::Radio:
        said = radioLabel(control.checked, control.text).text.substr(kRadioMarkAt);
        if (c.fromCursor().rfind(said, 0) != 0)
            return "the line at the cursor does not start with \"" + said + "\" of " + what;
        return {};
    case ui::ControlKind::Edit: {
        const std::string before = c.beforeCursor();
        if (before.size() < control.text.size() ||
            before.compare(before.size() - control.text.size(), control.text.size(),
                           control.text) != 0)
            return "the text before the cursor does not end with \"" + control.text + "\" of " +
                   what;
        return {};
    }
    default:
        return "the focus is on a control of another kind, " + what;
    }
}

class CursorOnTheFocus : public ::testing::TestWithParam<KeyboardCase> {
  protected:
    void SetUp() override {
        if (!haveTmux())
            GTEST_SKIP() << "tmux is not installed";
    }
};

// Every case of the keyboard table, played in tmux on the window alone: after
// every key the cursor stands on the control that the same keys give the
// focus on a layer that is never drawn.
TEST_P(CursorOnTheFocus, AfterEveryKeyOfTheKeyboardTable) {
    const auto& c = GetParam();
    RecordingDialog dialog{std::string(c.templateName)};
    ui::DialogWindow window(marvola::testing::templateNamed(c.templateName), dialog);
    DialogLayer layer(window);
    window.open();
    layer.start();
    constexpr int kRows = 25 - 1; // the hint line's row is no dialog's
    layer.fit(kRows);
    const int top = centredOrigin(kRows, layer.geometry().rows);
    const int left = centredOrigin(80, layer.geometry().cols);

    TmuxSession session("xterm-256color", windowAloneCommand(std::string(c.templateName)));
    ASSERT_TRUE(session.started());
    const auto check = [&](const Cursor& at) { return misread(at, layer, top, left); };
    expectCursor(session, check, "opening");
    std::string done = "opening";
    for (const auto& stroke : c.strokes)
        for (const Press& p : pressesFor(stroke)) {
            if (!p.key.empty())
                session.keys({p.key});
            else
                session.type(p.literal);
            layer.handle(p.in);
            done += ", " + (p.key.empty() ? "\"" + p.literal + "\"" : p.key);
            if (window.ended())
                return; // the window has gone, and its program with it
            expectCursor(session, check, done);
        }
}

INSTANTIATE_TEST_SUITE_P(Terminal, CursorOnTheFocus,
                         ::testing::ValuesIn(marvola::testing::keyboardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One step of a game played by ear: keys (tmux names, or a text to type where
// the name starts with "="), then what the line says from the cursor on or,
// for a field, up to it.
struct Heard {
    std::vector<std::string> keys;
    std::string fromCursor;
    std::string beforeCursor = {};
};

class ByEar : public GameInTmux, public ::testing::WithParamInterface<std::string> {
  protected:
    void play(const std::vector<Heard>& steps) {
        std::string done = "the start";
        for (const Heard& step : steps) {
            for (const auto& key : step.keys) {
                if (key.rfind('=', 0) == 0)
                    session_->type(key.substr(1));
                else
                    session_->keys({key});
                done += " " + key;
            }
            expectCursor(
                *session_,
                [&](const Cursor& c) -> std::string {
                    if (!c.shown)
                        return "the cursor does not show";
                    if (!step.fromCursor.empty() && c.fromCursor().rfind(step.fromCursor, 0) != 0)
                        return "the line from the cursor is not \"" + step.fromCursor + "…\"";
                    const std::string before = c.beforeCursor();
                    const std::string& want = step.beforeCursor;
                    if (!want.empty() &&
                        (before.size() < want.size() ||
                         before.compare(before.size() - want.size(), want.size(), want) != 0))
                        return "the line up to the cursor is not \"…" + want + "\"";
                    return {};
                },
                done);
        }
    }
};

// From the title picture through the menus, the name, a window of the trade,
// a question, the file choice, the year end's reports and the chronicle.
TEST_P(ByEar, EveryWindowReadsWhatHasTheFocus) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam(), gameCommand()));
    std::ofstream("rom.sav") << "x";
    play({
        {{}, "Enter: weiter"},
        {{"Enter"}, "Handel ]"},
        {{"Tab"}, "Krieg ]"},
        {{"M-s"}, "Neu"},
        {{"Down"}, "Laden"},
        {{"Right"}, "Chronik"},
        {{"Escape"}, "Krieg ]"},
        {{"M-s", "n"}, kEmptyField}, // the name
        {{"Left"}, kEmptyField},
        {{"=Marcus"}, {}, "Marcus"},
        {{"Tab"}, "OK ]"},
        {{"Tab"}, "Abbrechen ]"},
        {{"BTab", "Enter"}, "Weiter ]"},
        {{"Enter"}, "Handel ]"},
        {{"Enter"}, "Schiffe ]"},
        {{"Tab"}, "Warenverkauf ]"},
        {{"Enter"}, kEmptyField}, // the amount
        {{"BTab"}, "•) Getreide"},
        {{"Down"}, "•) Datteln"},
        {{"Tab"}, {}, "0"},
        {{"Tab"}, "Verkaufen ]"},
        {{"Escape"}, "Schiffe ]"}, // the trade menu, shown anew
        {{"Escape"}, "Handel ]"},
        {{"M-s", "l"}, "Abbrechen ]"}, // the question: load over an unsaved game?
        {{"Tab"}, "OK ]"},
        {{"Enter"}, {}, "*.sav"},
        {{"Tab"}, "../"},
        {{"Down"}, "rom.sav"},
        {{"Tab"}, "OK ]"},
        {{"Escape"}, "Handel ]"},
        {{"Tab", "Tab", "Tab"}, "Ende der Runde ]"},
    });
    // The year end: every report reads its way on.
    session_->keys({"Enter"});
    int reports = 0;
    for (; reports < 12; ++reports) {
        const std::string screen = session_->waitForChange({});
        if (screen.find("201 v.Chr ") != std::string::npos &&
            screen.find("Römer Marcus") != std::string::npos)
            break;
        expectCursor(
            *session_,
            [](const Cursor& c) {
                const std::string s = c.fromCursor();
                return s.rfind("Weiter ]", 0) == 0 || s.rfind("Zurück ]", 0) == 0
                           ? std::string()
                           : "not on the report's button";
            },
            "a report");
        session_->keys({"Enter"});
        session_->waitForChange(screen);
    }
    EXPECT_GT(reports, 0);
    play({
        {{}, "Handel ]"},
        {{"M-i", "Enter"}, "Schließen ]"},
        {{"BTab"}, "Berichte ]"},
        {{"Enter"}, "Weiter ]"},
    });
}

INSTANTIATE_TEST_SUITE_P(Terminals, ByEar, ::testing::Values("xterm-256color", "vt100"));

TEST_F(GameInTmux, MarvolaCursor0HidesTheCursorThatStillStandsOnTheFocus) {
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", "env MARVOLA_CURSOR=0 " + gameCommand()));
    session_->keys({"Enter"});
    expectCursor(
        *session_,
        [](const Cursor& c) -> std::string {
            if (c.shown)
                return "the cursor shows";
            return c.fromCursor().rfind("Handel ]", 0) == 0 ? "" : "not on \"Handel\"";
        },
        "Enter");
}

// The text a stretch of terminal output writes, without its escape sequences
// and control characters.
std::string writtenText(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto ch = static_cast<unsigned char>(bytes[i]);
        if (ch == 0x1b && i + 1 < bytes.size()) {
            if (bytes[i + 1] == '[') {
                i += 2;
                while (i < bytes.size() && (static_cast<unsigned char>(bytes[i]) < 0x40 ||
                                            static_cast<unsigned char>(bytes[i]) > 0x7e))
                    ++i;
            } else if (bytes[i + 1] == '(' || bytes[i + 1] == ')') {
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        if (ch >= 0x20 && ch != 0x7f)
            text += bytes[i];
    }
    return text;
}

class Output : public GameInTmux {
  protected:
    std::string file() const { return (dir_ / "output").string(); }
    std::string contents() const {
        std::ifstream in(file(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Waits until the screen shows the text, the cursor reads the other and
    // the output has come through tmux's pipe; returns what the game wrote
    // since the last call.
    std::string writtenUntil(const std::string& fromCursor, const std::string& shown = {}) {
        if (!shown.empty())
            expectScreen({shown});
        expectCursor(
            *session_,
            [&](const Cursor& c) {
                return c.fromCursor().rfind(fromCursor, 0) == 0 ? std::string()
                                                                : "not on \"" + fromCursor + "\"";
            },
            "a key");
        std::string now = contents();
        for (std::string before; before != now;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            before = now;
            now = contents();
        }
        std::filesystem::resize_file(file(), 0);
        return now;
    }
};

// A key that changes nothing writes nothing: the key that changes something
// after it writes exactly what it writes alone. And the line of the cursor
// goes last, after the line the focus left.
TEST_F(Output, AKeyThatChangesNothingWritesNothing) {
    ASSERT_NO_FATAL_FAILURE(start("xterm-256color", gameCommand()));
    struct Case {
        const char* where;
        std::vector<std::string> reach; // from the main window, "Handel" focused
        std::string shown;              // a text of the window reached
        std::string focus;              // what the cursor reads there
        std::vector<std::string> noOps;
        std::string change;  // a key that moves the focus
        std::string back;    // and the key that takes it back
        std::string changed; // what the cursor reads after the change
    };
    session_->keys({"Enter"});
    session_->recordOutput(file());
    for (const Case& c : {
             // "Krieg" lies below "Handel": the focus goes up, and "Handel"'s
             // line goes last all the same.
             Case{"MainWindow",
                  {"Tab"},
                  kMainTitle,
                  "Krieg ]",
                  {"q", "Escape", "F12", "M-z"},
                  "BTab",
                  "Tab",
                  "Handel ]"},
             // The last: the name entry comes back until a name is given.
             Case{"EmptyNameField",
                  {"M-s", "n"},
                  "Wie wollen sie heißen?",
                  kEmptyField,
                  {"Left", "Right", "Home", "End", "BSpace", "DC"},
                  "Tab",
                  "BTab",
                  "OK ]"},
         }) {
        SCOPED_TRACE(c.where);
        session_->keys(c.reach);
        writtenUntil(c.focus, c.shown);
        session_->keys({c.change});
        const std::string alone = writtenUntil(c.changed);
        const std::string text = writtenText(alone);
        EXPECT_GE(text.size(), c.changed.size()) << alone;
        EXPECT_EQ(text.substr(text.size() - std::min(text.size(), c.changed.size())), c.changed)
            << "the cursor's line is not the last written: " << text;
        session_->keys({c.back});
        writtenUntil(c.focus);
        for (const auto& key : c.noOps)
            session_->keys({key});
        session_->keys({c.change});
        EXPECT_EQ(writtenUntil(c.changed), alone) << "after " << ::testing::PrintToString(c.noOps);
    }
}

} // namespace
} // namespace marvola::tui::testing
