// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Layout.h"
#include "resources/CellGrid.h"
#include "resources/Templates.h"
#include "shell/tui/DialogRenderer.h"
#include "shell/tui/ServiceLayout.h"
#include "sim/Career.h"
#include "ui/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace marvola::tui {
namespace {

namespace grid = resources::grid;
using ui::ControlKind;

// Counts characters, not bytes, so that the result can be compared with columns: Römer is 5 here
// but 6 bytes long.
int length(std::string_view s) {
    return static_cast<int>(ui::utf8Length(s));
}

// BILANZ1's texts run to the right edge: a blank column keeps them off the frame.
TEST(DialogGeometry, FrameMenuAndClientArea) {
    // The sizes include the frame. clientTop is 1 below the frame's top row, and 2 for the main
    // window, whose menu bar takes a row of its own.
    struct Case {
        std::string_view name;
        int rows, cols, clientTop;
    };
    for (const Case& c : {Case{"MARVOLA", 15, 62, 2}, Case{"BILANZ5", 24, 80, 1},
                          Case{"ANFANG", 18, 66, 1}, Case{"BILANZ1", 14, 71, 1}}) {
        SCOPED_TRACE(std::string(c.name));
        const auto* t = resources::findTemplate(c.name);
        ASSERT_NE(t, nullptr);
        const DialogGeometry g = dialogGeometry(*t);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(g.cols, c.cols);
        EXPECT_EQ(g.clientTop, c.clientTop);
        EXPECT_EQ(g.clientLeft, 1);
    }
}

TEST(DialogGeometry, GrowsToHoldAControlBeyondTheTemplateSize) {
    const ui::ControlTemplate controls[] = {grid::edit(10, 2, 1, 4)}; // drawn 11 wide
    // Four units make a column and eight a row, so the template asks for 8 columns. The field
    // starts in column 2 and is drawn 11 wide, so its right edge at 13 decides, and the frame's
    // two columns make 15.
    const ui::DialogTemplate t{"T", "", 8 * 4, 3 * 8, controls};
    EXPECT_EQ(dialogGeometry(t).cols, 2 + 11 + 2);
}

// The far edges are exclusive, so rectangles that only touch do not overlap: one in row 0 with one
// row and one starting in row 1 stay apart.
bool overlap(const ui::CellRect& a, const ui::CellRect& b) {
    return a.row < b.row + b.rows && b.row < a.row + a.rows && a.col < b.col + b.cols &&
           b.col < a.col + a.cols;
}

// The classic terminal less the hint line.
TEST(FitDialog, EveryTemplateFitsTheClassicScreenWithoutControlsMeeting) {
    for (const ui::DialogTemplate* t : resources::allTemplates()) {
        SCOPED_TRACE(std::string(t->name));
        // The unshortened geometry is the yardstick: it tells which templates need shortening,
        // which controls overlap by design, and which of two controls stands higher.
        const DialogGeometry natural = dialogGeometry(*t);
        const DialogGeometry g = fitDialog(*t, 23);
        EXPECT_LE(g.rows, 23);
        EXPECT_LE(g.cols, 80);
        if (natural.rows <= 23) {
            EXPECT_TRUE(g.keptBefore.empty()); // what fits stays as it was
        }
        // Takes each pair once. For pairs that are apart by design, the row comparison at the end
        // also fails when a higher control slides down to the other's row, not only when the two
        // swap places.
        for (std::size_t i = 0; i < t->controls.size(); ++i)
            for (std::size_t j = i + 1; j < t->controls.size(); ++j) {
                const auto& a = t->controls[i];
                const auto& b = t->controls[j];
                if (overlap(controlCells(a, natural), controlCells(b, natural)))
                    continue; // a group and what it holds
                SCOPED_TRACE(std::string(a.text) + " / " + std::string(b.text));
                EXPECT_FALSE(overlap(controlCells(a, g), controlCells(b, g)));
                // Nothing changes sides either.
                EXPECT_EQ(controlCells(a, natural).row < controlCells(b, natural).row,
                          controlCells(a, g).row < controlCells(b, g).row);
            }
    }
}

TEST(FitDialog, GivesUpTheBottomThenRowsBetweenGroupsThenRowsInsideThem) {
    // Client rows: 0-3 a group with a blank row 2 inside, 4 blank, 5 a button,
    // 6-7 blank below the last control.
    const ui::ControlTemplate controls[] = {
        grid::group(1, "G", 0, 0, 10, 4),
        grid::label("a", 1, 1, 5),
        grid::button(2, "OK", 1, 5, 6),
    };
    // Eight rows of eight units, and the frame's top and bottom make the 10 checked next.
    const ui::DialogTemplate t{"T", "", 12 * 4, 8 * 8, controls};
    ASSERT_EQ(dialogGeometry(t).rows, 10);
    // buttonRow counts from the window's top with the frame included, so client row 5 is row 6.
    // groupRows is the group's height with its own border.
    struct Case {
        int maxRows, rows, buttonRow, groupRows;
    };
    // Limits 9 and 8 take the two blank rows at the bottom, so no control moves. 7 takes the blank
    // row 4 and the button rises to 5; 6 takes row 2 inside the group, which shrinks to 3 rows.
    // With nothing blank left, a limit of 3 still gives 6, so the result can be taller than asked.
    for (const Case& c : {Case{10, 10, 6, 4}, Case{9, 9, 6, 4}, Case{8, 8, 6, 4}, Case{7, 7, 5, 4},
                          Case{6, 6, 4, 3}, Case{3, 6, 4, 3}}) {
        SCOPED_TRACE(c.maxRows);
        const DialogGeometry g = fitDialog(t, c.maxRows);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(controlCells(controls[2], g).row, c.buttonRow);
        EXPECT_EQ(controlCells(controls[0], g).rows, c.groupRows);
        EXPECT_EQ(controlCells(controls[1], g).row, 2); // the label inside stays put
    }
}

TEST(DialogGeometry, CentredOriginUsesIntegerHalves) {
    // Half of the spare cells, rounded down: 80 less 62 leaves 18, so 9, while 25 less 24 leaves
    // 1, so 0. A window larger than the screen would come out negative and is held at 0.
    EXPECT_EQ(centredOrigin(80, 62), 9);
    EXPECT_EQ(centredOrigin(25, 15), 5);
    EXPECT_EQ(centredOrigin(25, 24), 0);
    EXPECT_EQ(centredOrigin(81, 80), 0);
    EXPECT_EQ(centredOrigin(10, 20), 0); // never off the screen's top-left
}

TEST(TextLayout, DialogUnitsMapToRoundedCells) {
    // A button is 12 units high but keeps to one cell row.
    const auto b = ui::toCells(grid::button(1, "OK", 26, 14, 12).rect);
    EXPECT_EQ(b.row, 14);
    // By plain rounding, 12 units at 8 to a row would be 1.5 and so two rows, enough to run into a
    // control directly below.
    EXPECT_EQ(b.rows, 1);
    const auto r = ui::toCells(ui::Rect{6, 5, 41, 17}); // 1.5 -> 2, 0.625 -> 1
    EXPECT_EQ(r.col, 2);
    EXPECT_EQ(r.row, 1);
    // The size is the distance between rounded edges. The right edge is 6 + 41 = 47 units, 11.75
    // columns, so 12; the bottom is 5 + 17 = 22 units, 2.75 rows, so 3.
    EXPECT_EQ(r.cols, 12 - 2);
    EXPECT_EQ(r.rows, 3 - 1);
}

TEST(TextLayout, AlignmentWithinTheRectangle) {
    // The column is the room left in 12 cells, halved and rounded down when centred. The year has
    // 10 characters with its trailing blank, so right-aligned it starts at 2; Römer leaves 7
    // cells, so it starts at 3.
    struct Case {
        uint16_t style;
        std::string_view text;
        int col;
    };
    for (const Case& c : {Case{ui::None, "202 v.Chr ", 0}, Case{ui::Right, "202 v.Chr ", 2},
                          Case{ui::Right, "4000", 8}, Case{ui::Center, "Name", 4},
                          Case{ui::Center, "Römer", 3}, Case{ui::Right, "", 12}}) {
        SCOPED_TRACE(std::string(c.text));
        const auto lines = layoutText(grid::text(1, c.text, 0, 0, 12, c.style), c.text);
        // Empty text still gives one line; right-aligned it starts at 12, just past the last cell.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].col, c.col);
        EXPECT_EQ(lines[0].text, c.text); // blanks at either end are kept
    }
}

TEST(TextLayout, WrapsAtBlanksHonoursLineBreaksAndClipsToTheRows) {
    const auto c = grid::block(1, "", 0, 0, 10, 3, ui::Center);
    // In 10 columns eins zwei takes 9 and drei no longer fits. The blank at the break is dropped,
    // and the carriage return with its line feed counts as one break.
    const auto lines = layoutText(c, "eins zwei drei\r\nvier");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "eins zwei");
    EXPECT_EQ(lines[0].col, 0);
    EXPECT_EQ(lines[1].text, "drei");
    // Each line is centred by its own length: drei leaves 6 of the 10 cells, so 3, while eins zwei
    // leaves 1, so 0.
    EXPECT_EQ(lines[1].col, 3);
    EXPECT_EQ(lines[2].row, 2);
    EXPECT_EQ(lines[2].text, "vier");
    // Four lines into a block of three rows: the fourth is dropped.
    EXPECT_EQ(layoutText(c, "a\nb\nc\nd").size(), 3u);
}

// Gives the first control with this id, or null if there is none. The pointer leads into the
// template's own controls, so it is good only as long as they are.
const ui::ControlTemplate* controlOf(const ui::DialogTemplate& t, int id) {
    for (const auto& c : t.controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

// The blank added at the end closes the last word, which would otherwise be lost. Runs of blanks
// give no empty words, so texts that differ only in spacing compare equal.
std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : std::string(text) + " ")
        if (ch != ' ')
            word += ch;
        else if (!word.empty())
            words.push_back(std::exchange(word, {}));
    return words;
}

// A sentence that the template splits over two texts reads on without a blank
// row where the first text's rectangle has rows to spare: the introduction
// and the centurion's description. A text ending a sentence keeps its rows.
TEST(TextLayout, ASentenceSplitOverTwoTextsRunsOn) {
    struct Case {
        std::string_view name, tpl;
        int first, second;
        std::string_view firstText, secondText; // empty: the template's
        bool runsOn;
    };
    // Kept in named locals because the cases hold only string_views, which keep no text alive.
    const RankInfoTexts centurion = rankInfoTexts(1);
    const RankInfoTexts legate = rankInfoTexts(3);
    const std::vector<Case> cases = {
        {"introduction", "ANFANG", 350, 351, "", "", true},
        {"centurion", "INFORMATION", 703, 704, centurion.first, centurion.second, true},
        {"legate", "INFORMATION", 703, 704, legate.first, legate.second, false},
        {"sentence ends", "ANFANG", 350, 351, "Das ist alles.", "", false},
        {"not adjacent", "ANFANG", 350, 353, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto* t = resources::findTemplate(c.tpl);
        ASSERT_NE(t, nullptr);
        const auto* first = controlOf(*t, c.first);
        const auto* second = controlOf(*t, c.second);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        // An empty entry in the table falls back to the template's own text, so a case cannot ask
        // for a text that is really empty.
        const std::string_view a = c.firstText.empty() ? first->text : c.firstText;
        const std::string_view b = c.secondText.empty() ? second->text : c.secondText;
        // Stops the test on a mismatch, so that flowText below is only asked about a pair that
        // does run on.
        ASSERT_EQ(runsOnInto(*first, a, *second), c.runsOn);
        if (!c.runsOn)
            continue;
        // One row after the other, every word of both texts kept in order.
        const auto lines = flowText(*first, a, *second, b);
        std::string shown;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].row, static_cast<int>(i));
            EXPECT_FALSE(lines[i].text.empty());
            shown += lines[i].text + " ";
        }
        // Compares words rather than lines, so the check holds wherever the flow happens to break,
        // yet still catches a word lost, doubled or moved.
        EXPECT_EQ(wordsOf(shown), wordsOf(std::string(a) + " " + std::string(b)));
    }
}

// Every text of every template is shown whole: no line is dropped or cut, and
// every control lies inside its window's client area.
TEST(TextLayout, EveryTemplateTextShowsUnclipped) {
    for (const auto* t : resources::allTemplates()) {
        SCOPED_TRACE(std::string(t->name));
        // The natural size, not shortened by fitDialog, so here the limit is 25 rows.
        const DialogGeometry g = dialogGeometry(*t);
        EXPECT_LE(g.cols, 80);
        EXPECT_LE(g.rows, 25);
        for (const auto& c : t->controls) {
            SCOPED_TRACE(std::string(c.text));
            const auto r = ui::toCells(c.rect);
            // The frame's bottom row has the index g.rows - 1. The control's lower edge is
            // exclusive, so it may equal that index without touching the frame; the same goes for
            // the right side.
            EXPECT_LE(g.clientTop + r.row + r.rows, g.rows - 1);
            EXPECT_LE(g.clientLeft + r.col + r.cols, g.cols - 1);
            if (c.kind != ControlKind::Text)
                continue;
            const auto lines = layoutText(c, c.text);
            // wrapText is given only the width and knows no limit of rows, while layoutText clips
            // to the rectangle. Equal counts therefore mean that no line was dropped.
            EXPECT_EQ(lines.size(), ui::wrapText(c.text, r.cols).size());
            for (const auto& line : lines)
                EXPECT_LE(line.col + length(line.text), r.cols);
        }
    }
}

TEST(Labels, ButtonsRadiosAndMnemonics) {
    EXPECT_EQ(buttonLabel("Weiter").text, "[ Weiter ]");
    EXPECT_EQ(buttonLabel("Weiter").hot, -1); // no mark, nothing underlined
    EXPECT_EQ(radioLabel(true, "Rom").text, "(•) Rom");
    EXPECT_EQ(radioLabel(false, "Rom").text, "( ) Rom");
    // The marked letter's place is counted in the label as shown.
    const Mnemonic b = buttonLabel("S&enden");
    EXPECT_EQ(b.text, "[ Senden ]");
    // The letter's index in Senden is 1, and the bracket and blank before it add 2.
    EXPECT_EQ(b.hot, 3);
    EXPECT_EQ(b.key, "e");
    const Mnemonic r = radioLabel(true, "&Überfall");
    EXPECT_EQ(r.text, "(•) Überfall");
    // The mark and its blank take four columns. The bullet counts as one although it is three
    // bytes long, so this is a count of characters.
    EXPECT_EQ(r.hot, 4);
    const Mnemonic m = parseMnemonic("S&piel");
    EXPECT_EQ(m.text, "Spiel");
    EXPECT_EQ(m.hot, 1);
    EXPECT_EQ(m.key, "p");
    // The key is given in lower case, for letters outside ASCII too.
    EXPECT_EQ(parseMnemonic("&Überfall").key, "ü");
    EXPECT_EQ(parseMnemonic("Ende").hot, -1);
}

TEST(MenuBarLayout, SpielLeftInformationAtTheRightEnd) {
    // 62 is the main window's full width with its frame, as the geometry test above expects it.
    const auto slots = menuSlots(resources::mainMenu(), 62);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].col, 1);
    EXPECT_EQ(slots[0].title.text, " Spiel ");
    // The title is padded with a blank on both sides, which moves its first letter from 0 to 1.
    EXPECT_EQ(slots[0].title.hot, 1);
    EXPECT_EQ(slots[1].title.text, " Information ");
    EXPECT_EQ(slots[1].col + slots[1].width, 61); // against the right frame
}

TEST(ServiceLayout, QuestionBoxShowsItsTextWholeBesideTheStopSign) {
    const std::string text =
        "Wollen Sie das Spiel wirklich beenden ?\r\n Alle Spieldaten gehen verloren!";
    ui::QuestionBox box(text, "Marvola");
    // The template is read only after this call, since the layout is what gives the controls their
    // places.
    layOutQuestion(box);
    const auto& t = box.tpl();
    EXPECT_EQ(t.name, ui::service::kQuestion);
    EXPECT_EQ(t.caption, "Marvola");
    const auto* message = box.control(ui::service::kText);
    ASSERT_NE(message, nullptr);
    const auto lines = layoutText(*message, message->text);
    // The line break in the text is the only one: the first line's 39 characters must not be
    // wrapped. The blank that opens the second line is kept.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Wollen Sie das Spiel wirklich beenden ?");
    EXPECT_EQ(lines[1].text, " Alle Spieldaten gehen verloren!");
    // Looked up by kind, because the icon has no id to find it by.
    const auto icon = std::find_if(t.controls.begin(), t.controls.end(),
                                   [](const auto& c) { return c.kind == ControlKind::Icon; });
    ASSERT_NE(icon, t.controls.end());
    EXPECT_EQ(icon->id, ui::kNoId);
    // The icon's right edge is exclusive, so it may equal the message's first column: side by side
    // without sharing a cell.
    EXPECT_LE(ui::toCells(icon->rect).col + ui::toCells(icon->rect).cols,
              ui::toCells(message->rect).col);
    EXPECT_LE(dialogGeometry(t).cols, 80);
}

// Every control of a laid-out service window has a place inside the window,
// and no two of them share a cell row and column.
TEST(ServiceLayout, EveryServiceWindowGivesEachControlItsOwnPlace) {
    ui::QuestionBox question("Wirklich?", "Marvola");
    layOutQuestion(question);
    ui::ErrorBox error("Die Datei wurde nicht gefunden.", "Datei");
    layOutError(error);
    ui::TextInputBox input("Marvola - Namenseingabe", "Wie wollen sie heißen?", "", 11);
    layOutTextInput(input);
    for (const ui::ServiceWindow* box :
         std::initializer_list<const ui::ServiceWindow*>{&question, &error, &input}) {
        const auto& t = box->tpl();
        SCOPED_TRACE(std::string(t.name));
        const DialogGeometry g = dialogGeometry(t);
        EXPECT_LE(g.cols, 80);
        EXPECT_LE(g.rows, 25);
        std::vector<ui::CellRect> taken;
        for (const auto& c : t.controls) {
            SCOPED_TRACE(std::string(c.text));
            auto r = ui::toCells(c.rect);
            // A field is drawn editWidth wide, which can differ from its rectangle, so the room it
            // really takes is what gets checked.
            if (c.kind == ControlKind::Edit)
                r.cols = editWidth(c);
            EXPECT_GT(r.cols, 0);
            // The template's size in units becomes cells at 4 to a column and 8 to a row. It
            // leaves out the frame, as do the controls' places, so no offset is needed.
            EXPECT_LE(r.col + r.cols, t.width / 4);
            EXPECT_LE(r.row + r.rows, t.height / 8);
            for (const auto& o : taken)
                EXPECT_FALSE(r.row < o.row + o.rows && o.row < r.row + r.rows &&
                             r.col < o.col + o.cols && o.col < r.col + r.cols);
            // Added only after the comparison, so that a control is not compared with itself.
            taken.push_back(r);
        }
    }
}

} // namespace
} // namespace marvola::tui
