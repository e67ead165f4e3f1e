// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of each window, read off the live model that
// every front end shows.
#include "ui/Accessible.h"
#include "resources/KeypadIds.h"
#include "resources/MainWindowIds.h"
#include "resources/Templates.h"
#include "resources/TradeIds.h"
#include "resources/WarIds.h"
#include "resources/YearEndIds.h"
#include "ui/KeyboardRule.h"
#include "ui/ServiceWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace marvola::ui {
namespace {

namespace a11y = accessible;

// Checks the names, descriptions and announcements that the accessible functions derive from a
// window's controls. Most tests build an Open from a template name, put texts into its controls
// with setText as the game would, and compare the resulting German strings. PlainDialog adds
// nothing to Dialog, so what a test reads comes from the template and the test's own texts.
// Controls are set by id but read by position, and Open's index() turns one into the other. For
// announcements the texts must be captured before the change that is to be reported.
class PlainDialog final : public Dialog {
  public:
    using Dialog::Dialog;
};

// A template's window as it opens, before its dialog fills it.
struct Open {
    // The name must belong to a template, since the result of the lookup is dereferenced at once.
    // The window is built from tpl and dialog, so it must stay declared after them.
    explicit Open(std::string_view name)
        : tpl(*resources::findTemplate(name)), dialog(std::string(name)), window(tpl, dialog) {}
    // Gives the position of the first control with this id, or -1 when there is none.
    int index(int id) const {
        for (std::size_t i = 0; i < window.controls().size(); ++i)
            if (window.controls()[i].tpl->id == id)
                return static_cast<int>(i);
        return -1;
    }
    std::string name(int id) const { return a11y::controlName(window, index(id)); }

    const DialogTemplate& tpl;
    PlainDialog dialog;
    DialogWindow window;
};

// Bytes with the top bit set count as letters, so a UTF-8 umlaut passes: "Ö" is 0xC3 0x96. Digits
// pass too, while "+" alone does not. The casts matter because isalnum is undefined for negative
// values, which a signed char can hold.
bool hasLetter(const std::string& s) {
    for (const char c : s)
        if (std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80))
            return true;
    return false;
}

// Judges by the template's text, not the live one: "0.0000" is a figure, "Seite 1" is not. The
// test for empty text must come before front().
bool isFigure(const ControlTemplate& c) {
    return c.kind == ControlKind::Text && c.id != kNoId && !c.text.empty() &&
           std::isdigit(static_cast<unsigned char>(c.text.front()));
}

// Every template: the window has a name; every control that takes the focus
// has one that says something (a word, a figure, not a sign alone); every
// figure is read with a label, and the window's description says it.
TEST(Accessible, EveryWindowAndEveryFocusableControlIsNamedAndEveryFigureLabelled) {
    for (const DialogTemplate* tpl : resources::allTemplates()) {
        SCOPED_TRACE(std::string(tpl->name));
        Open w(tpl->name);
        EXPECT_FALSE(a11y::windowName(w.window).empty());
        const std::string description = a11y::windowDescription(w.window);
        for (int i = 0; i < static_cast<int>(w.window.controls().size()); ++i) {
            const ControlTemplate& c = *w.window.controls()[static_cast<std::size_t>(i)].tpl;
            SCOPED_TRACE("control " + std::to_string(c.id) + " " + std::string(c.text));
            // A button with no text in its template is excused from the name check; radio buttons
            // and edit fields are checked whatever their text.
            const bool shown = c.kind != ControlKind::Button || !c.text.empty();
            if ((c.kind == ControlKind::Button || c.kind == ControlKind::Radio ||
                 c.kind == ControlKind::Edit) &&
                shown) {
                const std::string name = a11y::controlName(w.window, i);
                EXPECT_TRUE(hasLetter(name)) << '"' << name << '"';
                // The ampersand that marks an accelerator must be gone from the spoken name.
                EXPECT_EQ(name.find('&'), std::string::npos) << name;
            }
            if (isFigure(c)) {
                const int label = a11y::labelOf(w.window, i);
                // An assertion, not an expectation: the checks below make sense only with a real
                // label, so a figure without one ends the test here.
                ASSERT_NE(label, a11y::kNone);
                EXPECT_NE(label, i);
                const auto line = a11y::lineOf(w.window, i);
                // The label must stand in the line that is read together with the figure.
                EXPECT_NE(std::find(line.begin(), line.end(), label), line.end());
            }
        }
        // Every text is said: at opening, or in the name of a control.
        std::string names;
        // The newline keeps a text from matching across the end of one name and the start of the
        // next, because speakable turns line breaks into spaces.
        for (int i = 0; i < static_cast<int>(w.window.controls().size()); ++i)
            names += a11y::controlName(w.window, i) + '\n';
        for (const ControlState& c : w.window.controls()) {
            const std::string text = a11y::speakable(c.text);
            // Texts that are blank once made speakable have nothing to say and are skipped.
            if (c.tpl->kind == ControlKind::Text && !text.empty()) {
                EXPECT_TRUE(description.find(text) != std::string::npos ||
                            names.find(text) != std::string::npos)
                    << text;
            }
        }
    }
}

TEST(Accessible, TheAmountFieldIsNamedByItsQuestion) {
    struct Case {
        std::string_view tpl;
        std::string name;
    };
    const Case cases[] = {
        {"LANDKAUF", "Wieviele Morgen wollen Sie ?"},
        {"HANDELSSCHIFFESENDEN", "Wieviel Schiffe wollen Sie nach Antiochia entsenden ?"},
        {"KSCHIFFESENDEN", "Wieviel Schiffe wollen Sie auf Kaperfahrt ins Mittelmeer schicken ?"},
        {"KRIEGFUEHREN", "Wieviele Soldaten ?"},
        {"ABGABEN", "Wieviel wollen Sie geben ?"},
        {"VERKAUF", "Wieviel Elfenbein wollen Sie verkaufen ?"},
    };
    // The amount field has the same id in each of these windows, so the id alone cannot name it:
    // the name has to come from the question in the window itself.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tpl));
        Open w(c.tpl);
        EXPECT_EQ(w.name(keypad::kAmountField), c.name);
        // The question is the field's name, not said twice at opening.
        EXPECT_EQ(a11y::windowDescription(w.window).find(c.name), std::string::npos);
    }
}

TEST(Accessible, ChoicesAreReadWithTheFiguresOfTheirRows) {
    Open ports("HANDELSSCHIFFESENDEN");
    EXPECT_EQ(ports.name(marvola::ids::trade_ships::kAntiochiaRadio), "Antiochia: Datteln");
    EXPECT_EQ(ports.name(marvola::ids::trade_ships::kKarthagoRadio), "Karthago: Elfenbein");

    Open goods("VERKAUF");
    namespace sale = marvola::ids::goods_sale;
    // The stock brings its own unit, but the price is a bare "12", and the expected name completes
    // it to "12 Sesterzen je Scheffel".
    goods.window.setText(sale::kGetreideStock, "13050 Scheffel");
    goods.window.setText(sale::kGetreidePrice, "12");
    EXPECT_EQ(goods.name(sale::kGetreideRadio),
              "Getreide, 13050 Scheffel auf Lager, 12 Sesterzen je Scheffel");
    // This choice has no stock or price, so its own text is the whole name.
    EXPECT_EQ(goods.name(sale::kAllGoodsRadio), "Alle Waren verkaufen");

    Open war("KRIEGFUEHREN");
    war.window.setText(marvola::ids::war::kSoldiersLabel, "120");
    EXPECT_EQ(war.name(marvola::ids::war::kSoldiersRadio), "Soldaten : 120");
}

// Signs are spelled out as words, since "+" or "/" alone would fail the hasLetter check above;
// digits and worded keys are read as they stand.
TEST(Accessible, KeypadKeysAreReadAsWhatTheyDo) {
    Open w("LANDKAUF");
    namespace k = marvola::ids::keypad;
    EXPECT_EQ(w.name(k::kClear), "Löschen");
    EXPECT_EQ(w.name(k::kBackspace), "Rücktaste");
    EXPECT_EQ(w.name(k::kDivide), "geteilt durch");
    EXPECT_EQ(w.name(k::kMultiply), "mal");
    EXPECT_EQ(w.name(k::kSubtract), "minus");
    EXPECT_EQ(w.name(k::kAdd), "plus");
    EXPECT_EQ(w.name(k::kEquals), "gleich");
    EXPECT_EQ(w.name(k::kDigit7), "7");
    EXPECT_EQ(w.name(k::kAll), "Alles");
    EXPECT_EQ(w.name(marvola::ids::deal::kBuy), "Kaufen");
}

TEST(Accessible, TheChroniclesRowButtonsAreReadWithTheirYears) {
    Open w("CHRONIK");
    namespace h = marvola::ids::history_window;
    // Rows are addressed by adding the row number to a column's first id, so kYearRow + 1 is the
    // year of the second row.
    w.window.setText(h::kYearRow, "201 v.Chr");
    w.window.setText(h::kTitleRow, "Römer");
    w.window.setText(h::kValueRow, "4000");
    w.window.setText(h::kYearRow + 1, "200 v.Chr");
    w.window.setText(h::kReportsRow + 1, "Berichte");
    w.window.setText(h::kPage, "Seite 1 von 1");
    EXPECT_EQ(w.name(h::kReportsRow), "Berichte 201 v.Chr");
    EXPECT_EQ(w.name(h::kReportsRow + 1), "Berichte 200 v.Chr");
    // The button's description gives the other cells of its row, each after its column's heading.
    EXPECT_EQ(a11y::controlDescription(w.window, w.index(h::kReportsRow)),
              "Jahr 201 v.Chr, Titel Römer, Vermögen 4000");
    // A button of its own keeps its label; the page stands apart from the rows.
    EXPECT_EQ(w.name(h::kEarlier), "Frühere");
    EXPECT_NE(a11y::windowDescription(w.window).find("Seite 1 von 1"), std::string::npos);
    // The full stop belongs to the search: it shows that the row's sentence ends after the value
    // and does not run on into the page text.
    EXPECT_NE(a11y::windowDescription(w.window).find("201 v.Chr Römer 4000."), std::string::npos);
    // A row of its own: the other rows have no year, no label yet.
    Open one("CHRONIK");
    one.window.setText(h::kYearRow, "201 v.Chr");
    EXPECT_EQ(one.name(h::kReportsRow), "Berichte 201 v.Chr");
}

TEST(Accessible, AWindowReadsItsFiguresWithTheirLabelsAndUnits) {
    Open report("BILANZ1");
    namespace e = marvola::ids::event;
    // The tax is set before the popularity but expected last, so the reading order is the
    // window's, not the order of these calls. The 0.0000 is the template's own figure, left unset
    // here.
    report.window.setText(e::kMessage, "Ein ruhiges Jahr.");
    report.window.setText(e::kTax, "400");
    report.window.setText(e::kPopularityGain, "1.5000");
    EXPECT_EQ(a11y::windowName(report.window), "Bilanz");
    EXPECT_EQ(a11y::windowDescription(report.window),
              "Ereignisse in diesem Jahr : Ein ruhiges Jahr. "
              "Ihre Beliebtheit in der Bevölkerung stieg um 1.5000 %. "
              "Ihr Ansehen im Adel stieg um 0.0000 %. "
              "An Steuern zahlten Sie 400 Sesterzen.");

    Open main("MARVOLA");
    namespace m = marvola::ids::main_window;
    // Before a name and year are set, the summary is the invitation to start or load a game.
    EXPECT_EQ(a11y::returnSummary(main.window), "Neues Spiel starten oder Spielstand laden !");
    // The blanks before the name and after the year are deliberate: the expected texts have
    // neither.
    main.window.setText(m::kTitleAndName, " Römer Gaius");
    main.window.setText(m::kYear, "202 v.Chr ");
    main.window.setText(m::kMoney, "4000");
    EXPECT_EQ(a11y::returnSummary(main.window), "202 v.Chr, Römer Gaius, 4000 Sesterzen");
    // The report window has no such summary and gives an empty string.
    EXPECT_EQ(a11y::returnSummary(report.window), "");
    const std::string all = a11y::windowDescription(main.window);
    EXPECT_NE(all.find("Römer Gaius 202 v.Chr. Vermögen : 4000 Sesterzen. Land : 0 Morgen."),
              std::string::npos)
        << all;
}

TEST(Accessible, WindowsWithoutACaptionAreNamedForWhatTheyAre) {
    // The temporary Open lives until the end of the whole expression, so its window is still valid
    // while the name is read.
    EXPECT_EQ(a11y::windowName(Open("ANFANG").window), "Einleitung");
    EXPECT_EQ(a11y::windowName(Open("BILANZ5").window), "Aus der Geschichte Roms");
    EXPECT_EQ(a11y::windowName(Open("HEIRAT").window), "Hochzeit");
}

// After a click the reader is told what changed: a result or refusal, a
// figure with its label, the calculator's display; nothing when nothing did.
TEST(Accessible, WhatAnEventChangedIsAnnounced) {
    Open w("LANDKAUF");
    // The snapshot that announcement compares the window with; with nothing changed since, it
    // returns an empty string.
    a11y::Texts before = a11y::texts(w.window);
    EXPECT_EQ(a11y::announcement(w.window, before), "");
    w.window.setText(marvola::ids::deal::kStatus, "Sie haben nicht genug Sesterzen.");
    w.window.setText(keypad::kAmountField, "12");
    // Each changed text ends in one full stop: the refusal already has its own and gets no second,
    // while "12" becomes "12.".
    EXPECT_EQ(a11y::announcement(w.window, before), "Sie haben nicht genug Sesterzen. 12.");
    // The same refusal again: said again after "Kaufen", not after a key.
    before = a11y::texts(w.window);
    // The third argument is the position of the control that was pressed. With the texts
    // unchanged, it decides whether the status is repeated: yes for "Kaufen", no for the clear
    // key.
    const int buy = w.index(marvola::ids::deal::kBuy);
    EXPECT_EQ(a11y::announcement(w.window, before, buy), "Sie haben nicht genug Sesterzen.");
    EXPECT_EQ(a11y::announcement(w.window, before, w.index(keypad::kClear)), "");
    before = a11y::texts(w.window);
    w.window.setText(marvola::ids::deal::kStatus, "");
    // A status that was emptied is a change, but it leaves nothing to say.
    EXPECT_EQ(a11y::announcement(w.window, before), "");

    Open war("KRIEGFUEHREN");
    before = a11y::texts(war.window);
    war.window.setText(marvola::ids::war::kSoldiersLabel, "300");
    // Only the number changed, yet it is announced with its label, as 300 alone would not say what
    // it counts.
    EXPECT_EQ(a11y::announcement(war.window, before), "Soldaten : 300.");
}

TEST(Accessible, MarksAndBlanksAreReadAsWords) {
    EXPECT_EQ(a11y::speakable("Datei &hochladen"), "Datei hochladen");
    EXPECT_EQ(a11y::speakable("  Ende  der\r\nRunde "), "Ende der Runde");
    // A doubled ampersand stands for a real one, so one of the two stays.
    EXPECT_EQ(a11y::speakable("A && B"), "A & B");
    EXPECT_EQ(a11y::fill("{1} vor {0}", {"a", "b"}), "b vor a");
    // A placeholder numbered beyond the list becomes empty, and the blank before it stays, as fill
    // does not trim.
    EXPECT_EQ(a11y::fill("{0} {5}", {"a"}), "a ");
}

// A service window's field is named by its prompt.
TEST(Accessible, ATextInputIsNamedByItsPrompt) {
    TextInputBox box("Neues Spiel", "Wie heißen Sie ?", "", 10);
    // The box supplies both the template and the dialog, so it must outlive the window. Open does
    // not fit here, as it finds templates by name.
    DialogWindow w(box.tpl(), box);
    for (int i = 0; i < static_cast<int>(w.controls().size()); ++i)
        if (w.controls()[static_cast<std::size_t>(i)].tpl->kind == ControlKind::Edit) {
            EXPECT_EQ(a11y::controlName(w, i), "Wie heißen Sie ?");
        }
    EXPECT_EQ(a11y::windowName(w), "Neues Spiel");
}

} // namespace
} // namespace marvola::ui
