// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableStrokes.h"
#include "resources/Templates.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/FileChooser.h"
#include "shell/tui/ServiceLayout.h"
#include "tests/ui/KeyboardCases.h"
#include "ui/NullServices.h"
#include "ui/ServiceWindows.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// The terminal's key handling, run in-process: a DialogLayer turns keys into
// clicks, typing and closing without ever drawing, so no screen is needed.
namespace marvola::tui {
namespace {

using marvola::testing::KeyboardCase;
using marvola::testing::Keystroke;
using marvola::testing::RecordingDialog;
using marvola::testing::Stroke;

using tui::testing::charInput;
using tui::testing::inputsFor;

// A window open on the terminal's layer, as TuiServices opens one.
struct Open {
    // The window is declared first because members are built in declaration order and the layer's
    // constructor is handed the window.
    ui::DialogWindow window;
    DialogLayer layer;
    Open(const ui::DialogTemplate& tpl, ui::Dialog& dialog) : window(tpl, dialog), layer(window) {}
    // Comes before any key is fed. The file chooser's tests bind the chooser to the layer before
    // they call this.
    void start() {
        window.open();
        layer.start();
    }
    void feed(const std::vector<Input>& inputs) {
        for (const auto& in : inputs)
            layer.handle(in);
    }
    // The text goes through inputsFor as one Type stroke, so it reaches the layer by the same road
    // as the strokes of the shared keyboard cases.
    void type(std::string_view text) { feed(inputsFor({Stroke::Type, std::string(text)})); }
    // The layer counts its focus as an index into the window's controls; a negative one means no
    // control and gives -1. On the chooser's list this yields kNoId, so tests that tell the list
    // from other places compare layer.focus() itself.
    int focusedId() const {
        const int i = layer.focus();
        return i < 0 ? -1 : window.controls()[static_cast<std::size_t>(i)].tpl->id;
    }
};

class KeyboardCases : public ::testing::TestWithParam<KeyboardCase> {};

// Runs one row of the shared table: the strokes are fed in order to a fresh window, and what
// counts is the state after the last of them, not the steps between.
TEST_P(KeyboardCases, HoldForTheTerminal) {
    const auto& c = GetParam();
    RecordingDialog dialog{std::string(c.templateName)};
    Open o(marvola::testing::templateNamed(c.templateName), dialog);
    o.start();
    for (const auto& k : c.strokes)
        o.feed(inputsFor(k));
    // A row with -1 makes no claim about the focus, so the table cannot ask for a window without
    // any.
    if (c.focusedId != -1) {
        EXPECT_EQ(o.focusedId(), c.focusedId);
    }
    EXPECT_EQ(dialog.clicked, c.clicked);
    EXPECT_EQ(dialog.closed, c.closed);
    // Templates without control 1107 skip this check, and the amount in their row is not looked
    // at.
    if (o.window.find(1107) != nullptr) {
        EXPECT_EQ(o.window.text(1107, 100), c.amount);
    }
}

// The row's name becomes part of the test's name, so googletest needs it unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Terminal, KeyboardCases,
                         ::testing::ValuesIn(marvola::testing::keyboardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Moves the focus from its set-up hook and from the send button's handler.
class FocusMover final : public ui::Dialog {
  public:
    // The handler is registered in the constructor, so it is in place before the window opens.
    // With kNoId as onOpen the set-up hook asks for nothing and the focus stays where opening puts
    // it.
    explicit FocusMover(int onOpen) : Dialog("HANDELSSCHIFFESENDEN"), onOpen_(onOpen) {
        on(1105, [](ui::DialogView& v) { v.setFocus(1107); });
    }
    void setUp(ui::DialogView& v) override {
        if (onOpen_ != ui::kNoId)
            v.setFocus(onOpen_);
    }

  private:
    int onOpen_;
};

TEST(FocusRequests, MoveTheTerminalsFocus) {
    FocusMover dialog(1105);
    Open o(marvola::testing::templateNamed("HANDELSSCHIFFESENDEN"), dialog);
    o.start();
    EXPECT_EQ(o.focusedId(), 1105); // asked for while setting up, over the amount field
    // Leaves 12 in the amount field and returns to the button, so that the handler's focus request
    // finds text there. Without it the last check could not tell replacing from appending: 3 as
    // against 123.
    o.feed({Key::BackTab});
    o.type("12");
    o.feed({Key::Tab, Key::Enter});
    EXPECT_EQ(o.focusedId(), 1107);
    // As from Tab, the field comes with its text selected: typing replaces it.
    o.type("3");
    EXPECT_EQ(o.window.text(1107, 100), "3");
}

TEST(CtrlC, ClosesTheWindowOnTopTheMainWindowToo) {
    // The second member holds the whole key sequence; closed is the state after its last key.
    struct Case {
        std::string_view name;
        std::vector<Input> keys;
        bool closed;
    };
    for (const Case& c : {
             // F10 followed by two Escapes asks more than a single Escape does: whichever of them
             // the open menu takes, the main window has to stay. The last row shows that a field
             // with typed text does not hold Ctrl+C back.
             Case{"BILANZ1", {Key::CtrlC}, true},
             Case{"MARVOLA", {Key::CtrlC}, true},
             Case{"MARVOLA", {Key::Escape}, false},
             Case{"MARVOLA", {Key::F10, Key::CtrlC}, true}, // from an open menu too
             Case{"MARVOLA", {Key::F10, Key::Escape, Key::Escape}, false},
             Case{"HANDELSSCHIFFESENDEN", {charInput("1"), Key::CtrlC}, true},
         }) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.keys.size()));
        RecordingDialog dialog{std::string(c.name)};
        Open o(marvola::testing::templateNamed(c.name), dialog);
        o.start();
        o.feed(c.keys);
        EXPECT_EQ(dialog.closed, c.closed);
        // Closing must not be reported as a click on some button, and the keys that leave the
        // window open must not press one either.
        EXPECT_TRUE(dialog.clicked.empty());
    }
}

TEST(EditCapacity, ComesFromTheTemplate) {
    ui::TextInputBox box("Marvola - Namenseingabe", "Wie wollen sie heißen?", "", 11);
    // The box is laid out before its template goes to the window, since the window is built from
    // that template.
    layOutTextInput(box);
    Open o(box.tpl(), box);
    o.start();
    o.type("Marcus Tullius Cicero");
    o.feed({Key::Enter});
    EXPECT_TRUE(o.window.ended());
    // The capacity is 11 and the typed name has 21 characters: six for Marcus, the blank and Tull
    // fill it. The rest is dropped, and Enter still ends the window with what fitted.
    EXPECT_EQ(box.result(), "Marcus Tull");
}

// The file chooser in the working directory of a test of its own.
class FileChooserKeys : public ::testing::Test {
  protected:
    // The chooser starts from the working directory, which belongs to the whole process, so the
    // old one is kept for TearDown. The process id keeps test programs running side by side out of
    // each other's folder.
    void SetUp() override {
        old_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("marvola-tui-chooser-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    // Leaves the folder before deleting it, so the process does not stand in a directory that is
    // gone. The tests of one process share the folder's name, so each has to remove its files for
    // the next.
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path old_;
    std::filesystem::path dir_;
    // Collects the error messages shown. googletest builds a new fixture for each test, so the
    // list starts empty every time.
    ui::NullServices services_;
};

TEST_F(FileChooserKeys, TakesAPathLongerThan255Characters) {
    // Seven folders of 40 letters and a slash make 287 characters, and spiel makes 292. Each part
    // stays short enough for a file name; only the whole path passes 255.
    std::string name;
    for (int i = 0; i < 7; ++i)
        name += std::string(40, static_cast<char>('a' + i)) + "/";
    name += "spiel"; // 292 characters
    ui::FileChoiceBox box(ui::FileMode::Save, "Spielstand", "rom.sav");
    FileChooser chooser(services_, box, "rom.sav");
    Open o(box.tpl(), box);
    chooser.bind(o.layer);
    o.start();
    EXPECT_EQ(o.focusedId(), ui::service::kEdit);
    o.type(name); // replaces the proposed name, which is selected
    o.feed({Key::Enter});
    ASSERT_TRUE(o.window.ended());
    EXPECT_EQ(o.window.endCode(), ui::kOk);
    EXPECT_EQ(box.result(), name);
    // The box keeps the name as typed, while the chooser's result is absolute and has the
    // extension added. The folders do not exist, which does not stop a choice for saving.
    EXPECT_EQ(chooser.result(), (std::filesystem::current_path() / (name + ".sav")).string());
    EXPECT_TRUE(services_.errors.empty());
}

TEST_F(FileChooserKeys, TheListStandsBetweenTheNameAndOk) {
    ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand", "*.sav");
    FileChooser chooser(services_, box, "*.sav");
    Open o(box.tpl(), box);
    chooser.bind(o.layer);
    o.start();
    const int field = o.layer.focus();
    o.feed({Key::Tab});
    const int list = o.layer.focus();
    EXPECT_NE(list, field);
    EXPECT_EQ(o.focusedId(), ui::kNoId);
    o.feed({Key::Tab});
    EXPECT_EQ(o.focusedId(), ui::kOk);
    // From OK the first Tab goes to the cancel button and the second wraps to the name field.
    o.feed({Key::Tab, Key::Tab});
    EXPECT_EQ(o.layer.focus(), field); // round past Abbrechen
    o.feed({Key::Down});
    EXPECT_EQ(o.layer.focus(), list);
    o.feed({Key::Up}); // an empty list lets the focus go
    EXPECT_EQ(o.layer.focus(), field);
    o.feed({Key::BackTab});
    EXPECT_EQ(o.focusedId(), ui::kCancel);
}

TEST_F(FileChooserKeys, PagesThroughALongList) {
    setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1); // none: no autosaves to list
    // The numbers are padded to two digits so that order by name and order by number agree.
    for (int i = 0; i < 20; ++i)
        std::ofstream(fmt::format("f{:02}.sav", i)) << "x";
    ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand", "*.sav");
    FileChooser chooser(services_, box, "*.sav");
    Open o(box.tpl(), box);
    chooser.bind(o.layer);
    o.start();
    o.feed({Key::Tab});
    // Counting "../" as row 0, f05 is row 6, f12 row 13 and f19 row 20, the last, where a further
    // PageDown stays. The third PageUp and Home stop at "../", so the name keeps its earlier
    // value; Down from there gives f00. Each step starts where the one before it ended.
    struct Step {
        Key key;
        std::string_view picked;
    };
    // Seven rows to a page, "../" first; a folder leaves the name as it is.
    for (const Step& s :
         {Step{Key::PageDown, "f05.sav"}, Step{Key::PageDown, "f12.sav"},
          Step{Key::PageDown, "f19.sav"}, Step{Key::PageDown, "f19.sav"},
          Step{Key::PageUp, "f12.sav"}, Step{Key::PageUp, "f05.sav"}, Step{Key::PageUp, "f05.sav"},
          Step{Key::End, "f19.sav"}, Step{Key::Home, "f19.sav"}, Step{Key::Down, "f00.sav"}}) {
        o.feed({s.key});
        EXPECT_EQ(o.window.text(ui::service::kEdit, 100), s.picked);
    }
    EXPECT_EQ(o.focusedId(), ui::kNoId); // still in the list
    // The environment belongs to the whole process, so the variable is cleared for the tests that
    // follow.
    unsetenv("XDG_STATE_HOME");
}

TEST_F(FileChooserKeys, GoesIntoFoldersUpAgainAndToTheAutosaves) {
    std::filesystem::create_directories("alt");
    std::ofstream("alt/x.sav") << "x";
    std::filesystem::create_directories("state/marvola/autosave");
    std::ofstream("state/marvola/autosave/auto.sav") << "x";
    setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand", "*.sav");
    FileChooser chooser(services_, box, "*.sav");
    Open o(box.tpl(), box);
    chooser.bind(o.layer);
    o.start();
    // Taken from the process rather than from dir_, because the two can be spelt differently where
    // the temporary directory is reached through a symbolic link.
    const auto here = std::filesystem::current_path();
    o.feed({Key::Tab, Key::Down}); // past "../", where the list stands, to the autosaves
    o.feed({Key::Enter});
    EXPECT_EQ(chooser.folder(), here / "state/marvola/autosave");
    o.feed({Key::Enter}); // "../", where the list stands again
    EXPECT_EQ(chooser.folder(), here / "state/marvola");
    EXPECT_FALSE(o.window.ended());
    o.feed({Key::BackTab}); // the name field
    // The name is resolved against the folder shown, state/marvola: two steps up lead back to the
    // start, then into alt. The result has the dots resolved and .sav added.
    o.type("../../alt/x");
    o.feed({Key::Enter});
    ASSERT_TRUE(o.window.ended());
    EXPECT_EQ(chooser.result(), (here / "alt/x.sav").string());
    unsetenv("XDG_STATE_HOME");
}

TEST_F(FileChooserKeys, OkWithAPatternOrAMissingFileKeepsTheWindowOpen) {
    // Does not match *.sav, so it can only come into the list through the pattern typed below.
    std::ofstream("alt.txt") << "x";
    ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand", "*.sav");
    FileChooser chooser(services_, box, "*.sav");
    Open o(box.tpl(), box);
    chooser.bind(o.layer);
    o.start();
    o.type("*.txt");
    o.feed({Key::Enter});
    EXPECT_FALSE(o.window.ended());
    // A pattern changes what the list shows and is then cleared from the field, so it is not taken
    // for a file name.
    EXPECT_EQ(o.window.text(ui::service::kEdit, 100), "");
    o.feed({Key::Tab, Key::End, Key::Enter}); // the list's last entry, its one file
    EXPECT_TRUE(o.window.ended());
    EXPECT_EQ(chooser.result(), (std::filesystem::current_path() / "alt.txt").string());

    // The first window has ended, so the missing file needs a box, chooser and window of its own.
    ui::FileChoiceBox again(ui::FileMode::Open, "Spielstand", "*.sav");
    FileChooser second(services_, again, "*.sav");
    Open p(again.tpl(), again);
    second.bind(p.layer);
    p.start();
    p.type("fehlt");
    p.feed({Key::Enter});
    EXPECT_FALSE(p.window.ended());
    // Has to stop the test on failure, since the next line reads the first entry. The message
    // names the file with the extension added, not fehlt as typed.
    ASSERT_EQ(services_.errors.size(), 1u);
    EXPECT_EQ(services_.errors[0], "Die Datei „fehlt.sav“ wurde nicht gefunden.");
    EXPECT_EQ(p.focusedId(), ui::service::kEdit); // back to the name, to mend it
}

} // namespace
} // namespace marvola::tui
