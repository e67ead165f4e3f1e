// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/FileChooser.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/FileList.h"
#include "shell/tui/Layout.h"
#include "ui/NullServices.h"
#include "ui/ServiceWindows.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The file chooser's list and its keys, in a folder of the test's own, with
// an autosave folder only where a case makes one.
namespace marvola::tui {
namespace {

namespace fs = std::filesystem;

// Keeps the entries in the order they were listed, so an EXPECT_EQ on the result checks sorting as
// well as content.
std::vector<std::string> names(const std::vector<FileEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        out.push_back(e.name);
    return out;
}

// Each test runs with the working directory and XDG_STATE_HOME pointing into its own folder. Both
// belong to the whole process, so tests using this fixture must not run on parallel threads;
// separate processes are kept apart by the pid in the folder's name.
class InAFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("marvola-tui-files-" + std::to_string(::getpid()));
        // A run that broke off earlier under the same pid may have left files here, which would
        // turn up in the listings.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::current_path(dir_);
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_STATE_HOME");
        // The working directory has to leave dir_ before the folder is deleted, or the process
        // would be left standing in a directory that no longer exists.
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    // Files (a name ending in "/" is a folder), each a second older than the
    // one before, so that "newest first" has an order to keep.
    void make(const std::vector<std::string>& paths) {
        // The clock is read once and then counted back, so the ages differ by whole seconds
        // however fast the files are written. Folders skip that step and keep the time of their
        // creation.
        auto when = fs::file_time_type::clock::now();
        for (const auto& p : paths) {
            // back() needs a non-empty path, so no case may list "".
            if (p.back() == '/') {
                fs::create_directories(p);
                continue;
            }
            // A bare name such as "a.sav" has an empty parent path, so "." stands in for it; a
            // longer path gets all its missing folders.
            fs::create_directories(fs::path(p).parent_path().empty() ? "."
                                                                     : fs::path(p).parent_path());
            // The temporary stream is closed at the end of this statement. That must come before
            // last_write_time, since a later flush would set the time to now again.
            std::ofstream(p) << "x";
            fs::last_write_time(p, when);
            when -= std::chrono::seconds(1);
        }
    }
    fs::path old_;
    fs::path dir_;
};

using FileList = InAFolder;

TEST_F(FileList, ListsUpTheAutosavesTheFoldersThenTheFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::string folder; // relative to the test's folder
        std::string pattern;
        std::vector<std::string> listed;
    };
    const std::string autosaves = "state/marvola/autosave/";
    for (const Case& c : {
             // Plain byte order would put "Zeta/" before "äpfel/", so this case holds the sort to
             // ignoring case and umlauts. "c.txt" fails the pattern, while "../" is listed
             // although it begins with a dot.
             Case{"FoldersSortedHiddenLeftOut",
                  {"Zeta/", "äpfel/", ".versteckt/", "b.sav", "A.sav", "c.txt"},
                  ".",
                  "*.sav",
                  {"../", "äpfel/", "Zeta/", "A.sav", "b.sav"}},
             Case{"TheAutosavesWhereTheyAre",
                  {autosaves + "Gaius 200 v.Chr.sav", "rom.sav"},
                  ".",
                  "*.sav",
                  {"../", "[Autosicherungen]/", "state/", "rom.sav"}},
             // Written 199, 201, 200: the newest first, not by name.
             Case{"TheAutosavesNewestFirst",
                  {autosaves + "Gaius 199 v.Chr.sav", autosaves + "Gaius 201 v.Chr.sav",
                   autosaves + "Gaius 200 v.Chr.sav", autosaves + "Gaius 199 v.Chr.chronik"},
                  autosaves,
                  "*.sav",
                  {"../", "Gaius 199 v.Chr.sav", "Gaius 201 v.Chr.sav", "Gaius 200 v.Chr.sav"}},
             Case{"AnotherPattern", {"a.sav", "b.txt"}, ".", "*.txt", {"../", "b.txt"}},
         }) {
        SCOPED_TRACE(c.name);
        fs::remove_all("state");
        // Only the contents go, not dir_ itself, because it is the working directory that the
        // relative paths in make() build on.
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        make(c.files);
        // Normalising leaves a slash at the end: "." becomes dir_ plus "/". In the newest-first
        // case the folder therefore differs from the third argument by that slash, and must still
        // be recognised as the autosave folder.
        const auto listed = listFolder(fs::absolute(c.folder).lexically_normal(), c.pattern,
                                       dir_ / "state" / "marvola" / "autosave");
        EXPECT_EQ(names(listed), c.listed);
    }
    // The root has no parent, so its first entry must not be "../". rfind with position 0 tests
    // only the beginning of the name; front() relies on the root having at least one entry to
    // list.
    EXPECT_EQ(names(listFolder("/", "*.keine", {})).front().rfind("../", 0), std::string::npos);
}

// The search starts after the given row and wraps round: from 3, "a" passes 4, 5 and 0 and finds
// "alt/" at 1. It may come back to its own row, as "r" from 4 does. Case and umlauts are ignored
// on both sides, "ß" counts as "s", and -1 means no entry matches.
TEST(FileListTypeAhead, FindsTheNextEntryStartingWithTheLetter) {
    const std::vector<FileEntry> list{{"../", "/"},      {"alt/", "/alt"}, {"Äpfel.sav", {}},
                                      {"Athen.sav", {}}, {"rom.sav", {}},  {"ßtrasse.sav", {}}};
    struct Case {
        int from;
        const char* letter;
        int found;
    };
    for (const Case& c :
         {Case{-1, "a", 1}, Case{1, "a", 2}, Case{2, "A", 3}, Case{3, "a", 1}, Case{0, "ä", 1},
          Case{0, "r", 4}, Case{4, "r", 4}, Case{0, "s", 5}, Case{0, "z", -1}, Case{0, ".", 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.letter);
        EXPECT_EQ(nextStartingWith(list, c.from, c.letter), c.found);
    }
}

Input typed(std::string text) {
    Input in{Key::Char};
    in.text = std::move(text);
    return in;
}

std::vector<Input> typing(std::string_view text) {
    std::vector<Input> out;
    for (const auto& ch : splitChars(text))
        out.push_back(typed(ch));
    return out;
}

// Joins typed text and single keys: typing("alt") plus Enter gives four inputs. The left side is
// taken by value and extended, the right side stays as it was.
std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using ChooserKeys = InAFolder;

// What the keys leave: the folder the list shows, what the name field holds,
// and whether OK went through, with the file.
TEST_F(ChooserKeys, MoveInTheListChangeFoldersAndKeepTheName) {
    // A case passes only if folder, field, outcome and error messages all match, so an unexpected
    // message fails it too. An empty folder stands for the parent of the test's folder, and error
    // may be left out when none is expected.
    struct Case {
        const char* name;
        ui::FileMode mode;
        std::string start; // the path the game gives
        std::vector<Input> keys;
        std::string folder; // relative to the test's folder
        std::string field;
        std::string chosen; // relative; empty: the window is still open
        std::string error = {};
    };
    using M = ui::FileMode;
    // In the case that takes a file to another folder, End puts "rom.sav" in the field, Home and
    // Enter go up, and BackTab and Enter confirm the name there.
    const std::vector<Case> cases{
        // The list stands on "../" once it has the focus, the next Down goes
        // on: "alt/", then "a.sav".
        {"EveryDownMovesInTheList",
         M::Open,
         "*.sav",
         {Key::Down, Key::Down, Key::Down},
         ".",
         "a.sav",
         ""},
        {"EnterOnTheListsRow",
         M::Open,
         "*.sav",
         {Key::Down, Key::Down, Key::Down, Key::Enter},
         ".",
         "a.sav",
         "a.sav"},
        {"AFolderKeepsTheName",
         M::Save,
         "Marcus.sav",
         {Key::Tab, Key::Down, Key::Enter},
         "alt",
         "Marcus.sav",
         ""},
        {"UpKeepsThePattern", M::Open, "alt/*.sav", {Key::Tab, Key::Enter}, ".", "*.sav", ""},
        {"AFileTakenKeepsItsNameInAnotherFolder",
         M::Save,
         "Marcus.sav",
         {Key::Tab, Key::End, Key::Home, Key::Enter, Key::BackTab, Key::Enter},
         "",
         "rom.sav",
         "../rom.sav"},
        {"ATypedFolder", M::Save, "Marcus.sav", typing("alt") + std::vector<Input>{Key::Enter},
         "alt", "Marcus.sav", ""},
        {"ATypedFolderWithASlash", M::Save, "Marcus.sav",
         typing("alt/sub/") + std::vector<Input>{Key::Enter}, "alt/sub", "Marcus.sav", ""},
        {"ATypedFolderThenOk", M::Save, "Marcus.sav",
         typing(" alt/ ") + std::vector<Input>{Key::Enter, Key::Enter}, "alt", "Marcus.sav",
         "alt/Marcus.sav"},
        {"ATypedFolderWhenOpening", M::Open, "*.sav",
         typing("alt") + std::vector<Input>{Key::Enter}, "alt", "*.sav", ""},
        {"AMissingFolder", M::Save, "Marcus.sav", typing("weg/") + std::vector<Input>{Key::Enter},
         ".", "weg/", "", "Der Ordner „weg/“ wurde nicht gefunden."},
        // The proposed name goes with the first Backspace, the folder with the next.
        {"BackspaceInAnEmptyName",
         M::Save,
         "alt/Marcus.sav",
         {Key::Backspace, Key::Backspace},
         ".",
         "",
         ""},
        {"BackspaceInTheList",
         M::Open,
         "alt/sub/*.sav",
         {Key::Tab, Key::Backspace, Key::Backspace},
         ".",
         "*.sav",
         ""},
        {"ALetterInTheList", M::Open, "*.sav", {Key::Tab, typed("r")}, ".", "rom.sav", ""},
        // "alt/", "a.sav", "Athen.sav".
        {"TheSameLetterAgain",
         M::Open,
         "*.sav",
         {Key::Tab, typed("a"), typed("a"), typed("a")},
         ".",
         "Athen.sav",
         ""},
        {"ALetterNoEntryHas", M::Open, "*.sav", {Key::Tab, typed("q")}, ".", "*.sav", ""},
        {"ALetterInTheNameIsTyped", M::Open, "*.sav", {typed("r")}, ".", "r", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(dir_))
            fs::remove_all(e.path());
        // The files are made anew for every case. "alt/" sorts before the files and "rom.sav"
        // comes last, which the Down, End and letter cases count on.
        make({"alt/sub/", "a.sav", "Athen.sav", "rom.sav", "b.sav"});
        ui::NullServices services;
        const ChooserStart start = chooserStart(c.start);
        ui::FileChoiceBox box(c.mode, "Spielstand", start.field);
        // The chooser gets the whole start path, the box only its field part. It is built before
        // the window because its constructor can change the box's template, as the height test
        // below shows.
        FileChooser chooser(services, box, c.start);
        ui::DialogWindow window(box.tpl(), box);
        DialogLayer layer(window);
        chooser.bind(layer);
        window.open();
        layer.start();
        for (const auto& in : c.keys)
            layer.handle(in);
        fs::path folder =
            c.folder.empty() ? dir_.parent_path() : (dir_ / c.folder).lexically_normal();
        // For "." the normalised path ends in a slash and has no filename; parent_path() drops
        // that slash so that it compares equal to the chooser's folder.
        if (!folder.has_filename())
            folder = folder.parent_path();
        EXPECT_EQ(chooser.folder(), folder);
        EXPECT_EQ(window.text(ui::service::kEdit, 100), c.field);
        // Checks both ways: a case without a chosen file must leave the window open, and one with
        // a file must have closed it.
        EXPECT_EQ(window.ended(), !c.chosen.empty());
        if (!c.chosen.empty()) {
            EXPECT_EQ(chooser.result(), (dir_ / c.chosen).lexically_normal().string());
        }
        EXPECT_EQ(services.errors,
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

// The list takes the rows the screen has; the window never less than its
// least height, which a short screen then shortens by blank rows.
TEST(ChooserHeight, FollowsTheScreen) {
    ui::NullServices services;
    for (const int screenRows : {0, 18, 23, 40}) {
        SCOPED_TRACE(screenRows);
        ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand", "*.sav");
        FileChooser chooser(services, box, "*.sav", screenRows);
        // Screens of 0 and 18 rows both give 18, while 23 and 40 are taken over as they are.
        EXPECT_EQ(dialogGeometry(box.tpl()).rows, std::max(18, screenRows));
    }
}

} // namespace
} // namespace marvola::tui
