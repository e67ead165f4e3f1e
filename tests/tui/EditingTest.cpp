// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileNames.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/FileChooser.h"
#include "ui/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace marvola::tui {
namespace {

// The cursor moves, inserts and deletes by whole characters, though the text is UTF-8, where "ü"
// and "ß" take two bytes each.
TEST(EditLine, EditsByCharacterNotByte) {
    EditLine line(11);
    line.set("Gaius");
    line.left();
    line.left();
    line.insert("ü"); // Gaiüus
    EXPECT_EQ(line.text(), "Gaiüus");
    // The first backspace takes the whole "ü", the second the "i" before it. Removing single bytes
    // would leave half a letter behind.
    line.backspace();
    line.backspace();
    EXPECT_EQ(line.text(), "Gaus");
    line.home();
    line.erase();
    EXPECT_EQ(line.text(), "aus");
    line.end();
    line.insert("ß");
    EXPECT_EQ(line.text(), "ausß");
    // Four characters, though the text is five bytes long.
    EXPECT_EQ(line.cursor(), 4);
    line.home();
    line.backspace(); // nothing before the cursor
    line.end();
    line.erase(); // nothing under it
    EXPECT_EQ(line.text(), "ausß");
}

TEST(EditLine, ASelectedTextIsReplacedByTypingAndKeptByMoving) {
    EditLine line(20);
    line.set("Spielstand.sav");
    line.selectAll();
    line.insert("r");
    EXPECT_EQ(line.text(), "r");
    line.set("Marcus");
    line.selectAll();
    line.backspace();
    EXPECT_EQ(line.text(), "");
    line.set("Marcus");
    line.selectAll();
    // Moving drops the selection, so the "X" goes in front of the name instead of replacing it.
    line.home();
    line.insert("X");
    EXPECT_EQ(line.text(), "XMarcus");
}

// Capacity counts characters: "Äpf" is full at three letters, though it has four bytes. A refused
// insert returns false and leaves the text as it was.
TEST(EditLine, KeepsToItsCapacity) {
    EditLine line(3);
    line.set("Äpfel");
    EXPECT_EQ(line.text(), "Äpf");
    EXPECT_FALSE(line.insert("x"));
    line.backspace();
    EXPECT_TRUE(line.insert("x"));
    EXPECT_EQ(line.text(), "Äpx");
}

TEST(EditLine, ScrollsToKeepTheCursorVisible) {
    EditLine line(40);
    line.set("abcdefghijklmnop"); // cursor at 16
    const int first = line.scrollFor(11);
    // The cursor stands at 16, one past the last letter, and must be the last of 11 cells: 16 - 11
    // + 1 = 6.
    EXPECT_EQ(first, 6); // ten characters and the cursor cell
    EXPECT_EQ(line.visible(first, 11), "ghijklmnop");
    line.home();
    EXPECT_EQ(line.scrollFor(11), 0);
}

TEST(FileChooser, AddsSavOnlyWhereTheNameHasNoExtension) {
    EXPECT_EQ(persist::withSavExtension("rom"), "rom.sav");
    EXPECT_EQ(persist::withSavExtension("rom.sav"), "rom.sav");
    EXPECT_EQ(persist::withSavExtension("alt.txt"), "alt.txt");
    // The dot in a folder's name is no extension of the file.
    EXPECT_EQ(persist::withSavExtension("spiele.d/rom"), "spiele.d/rom.sav");
}

TEST(FileChooser, ListsTheMatchingFilesSorted) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "marvola-tui-files";
    fs::remove_all(dir);
    // A folder whose name matches the pattern must stay out of the list.
    fs::create_directories(dir / "sub.sav");
    for (const char* name : {"b.sav", "a.sav", "notes.txt"})
        std::ofstream(dir / name) << "x";
    EXPECT_EQ(matchingFiles(dir.string(), "*.sav"), (std::vector<std::string>{"a.sav", "b.sav"}));
    // A missing folder gives an empty list, not an exception.
    EXPECT_TRUE(matchingFiles((dir / "missing").string(), "*").empty());
    fs::remove_all(dir);
}

// As German word lists sort, not as bytes or the C locale would.
TEST(FileChooser, SortsAsGermanWordListsDo) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "marvola-tui-german-order";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"Zeta.sav", "öl.sav", "Ober.sav", "Äpfel.sav", "apfel.sav", "b.sav",
                             "Straße.sav", "strasse2.sav", "Strauss.sav", "ulme.sav", "Übel.sav"})
        std::ofstream(dir / name) << "x";
    // Case is ignored and umlauts sort with their base letter, after it on a tie ("apfel",
    // "Äpfel"). "ß" counts as "ss", which puts "Straße" before "strasse2".
    EXPECT_EQ(matchingFiles(dir.string(), "*.sav"),
              (std::vector<std::string>{"apfel.sav", "Äpfel.sav", "b.sav", "Ober.sav", "öl.sav",
                                        "Straße.sav", "strasse2.sav", "Strauss.sav", "Übel.sav",
                                        "ulme.sav", "Zeta.sav"}));
    fs::remove_all(dir);
}

TEST(FileChooser, ShowsControlCharactersEscapedAndLongNamesCut) {
    struct Case {
        std::string_view name;
        int width;
        std::string_view shown;
    };
    // Escaping comes before cutting: "a\nb" grows to four characters, so width 3 keeps two and the
    // ellipsis. Width 0 has no room even for that.
    for (const Case& c :
         {Case{"rom.sav", 10, "rom.sav"}, Case{"a\nb.sav", 10, "a\\nb.sav"},
          Case{"a\tb", 10, "a\\tb"}, Case{"\x01x", 10, "\\x01x"},
          Case{"Caesar_Augustus.sav", 10, "Caesar_Au…"}, Case{"Römerstraße.sav", 8, "Römerst…"},
          Case{"abc", 0, ""}, Case{"a\nb", 3, "a\\…"}}) {
        SCOPED_TRACE(std::string(c.name));
        const std::string shown = shownName(c.name, c.width);
        EXPECT_EQ(shown, c.shown);
        // Counted in characters, since the ellipsis alone is three bytes.
        EXPECT_LE(static_cast<int>(ui::utf8Length(shown)), c.width);
    }
}

} // namespace
} // namespace marvola::tui
