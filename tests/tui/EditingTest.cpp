#include "persist/FileNames.h"
#include "resources/CellGrid.h"
#include "shell/tui/EditLine.h"
#include "shell/tui/FileChooser.h"
#include "shell/tui/FocusRing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace marvola::tui {
namespace {

namespace grid = resources::grid;

TEST(EditLine, EditsByCharacterNotByte) {
    EditLine line(11);
    line.set("Gaius");
    line.left();
    line.left();
    line.insert("ü"); // Gaiüus
    EXPECT_EQ(line.text(), "Gaiüus");
    line.backspace();
    line.backspace();
    EXPECT_EQ(line.text(), "Gaus");
    line.home();
    line.erase();
    EXPECT_EQ(line.text(), "aus");
    line.end();
    line.insert("ß");
    EXPECT_EQ(line.text(), "ausß");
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
    line.home();
    line.insert("X");
    EXPECT_EQ(line.text(), "XMarcus");
}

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
    EXPECT_EQ(first, 6); // ten characters and the cursor cell
    EXPECT_EQ(line.visible(first, 11), "ghijklmnop");
    line.home();
    EXPECT_EQ(line.scrollFor(11), 0);
}

class FocusRingTest : public ::testing::Test {
  protected:
    const ui::ControlTemplate tpl_[8] = {
        grid::label("Menge :", 1, 1, 8),         grid::radio(11, "Rom", 1, 2, 10, 1),
        grid::radio(12, "Capua", 1, 3, 10, 1),   grid::radio(21, "Schiff", 12, 2, 10, 2),
        grid::radio(13, "Ostia", 1, 4, 10, 1),   grid::button(1, "Kaufen", 1, 6, 10, ui::Default),
        grid::button(2, "Verkaufen", 12, 6, 10), grid::button(3, "Zurück", 24, 6, 10),
    };
    Controls controls() {
        Controls out;
        for (const auto& c : tpl_)
            out.push_back(ui::ControlState{&c, std::string(c.text), false, true});
        return out;
    }
};

TEST_F(FocusRingTest, TabOrderFollowsTheTemplateAndSkipsDisabled) {
    auto c = controls();
    EXPECT_EQ(initialFocus(c), 5); // the default button
    c[2].enabled = false;
    EXPECT_EQ(nextFocus(c, 1, 1), 3);
    EXPECT_EQ(nextFocus(c, 7, 1), 1); // wraps past the label
    EXPECT_EQ(nextFocus(c, 1, -1), 7);
}

TEST_F(FocusRingTest, ArrowsStayInTheRadioGroup) {
    auto c = controls();
    EXPECT_EQ(radioNeighbour(c, 1, 1), 2);
    EXPECT_EQ(radioNeighbour(c, 2, 1), 4); // over the other group's radio
    EXPECT_EQ(radioNeighbour(c, 4, 1), 1);
    EXPECT_EQ(radioNeighbour(c, 1, -1), 4);
    EXPECT_EQ(radioNeighbour(c, 3, 1), 3); // alone in its group
}

TEST_F(FocusRingTest, AltLetterNeedsAUniqueFirstLetter) {
    auto c = controls();
    EXPECT_EQ(mnemonicButton(c, "z"), 7);
    EXPECT_EQ(mnemonicButton(c, "k"), 5);
    EXPECT_EQ(mnemonicButton(c, "v"), 6);
    c[6].text = "Kapern";
    EXPECT_EQ(mnemonicButton(c, "k"), kNoFocus);
    EXPECT_FALSE(hasMnemonic(c, 5));
    c[7].enabled = false;
    EXPECT_EQ(mnemonicButton(c, "z"), kNoFocus);
    EXPECT_EQ(mnemonicButton(c, "r"), kNoFocus); // radios have none
}

TEST(FileChooser, AddsSavOnlyWhereTheNameHasNoExtension) {
    EXPECT_EQ(persist::withSavExtension("rom"), "rom.sav");
    EXPECT_EQ(persist::withSavExtension("rom.sav"), "rom.sav");
    EXPECT_EQ(persist::withSavExtension("alt.txt"), "alt.txt");
    EXPECT_EQ(persist::withSavExtension("spiele.d/rom"), "spiele.d/rom.sav");
}

TEST(FileChooser, ListsTheMatchingFilesSorted) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "marvola-tui-files";
    fs::remove_all(dir);
    fs::create_directories(dir / "sub.sav");
    for (const char* name : {"b.sav", "a.sav", "notes.txt"})
        std::ofstream(dir / name) << "x";
    EXPECT_EQ(matchingFiles(dir.string(), "*.sav"), (std::vector<std::string>{"a.sav", "b.sav"}));
    EXPECT_TRUE(matchingFiles((dir / "missing").string(), "*").empty());
    fs::remove_all(dir);
}

} // namespace
} // namespace marvola::tui
