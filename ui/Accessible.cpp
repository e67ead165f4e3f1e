// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Accessible.h"

#include "ui/AccessibleLines.h"
#include "ui/AccessibleTexts.h"
#include "ui/KeyboardRule.h"
#include "ui/KeypadKeys.h"
#include "ui/Mnemonic.h"
#include "ui/ShownText.h"
#include "ui/Translate.h"

#include <algorithm>
#include <array>

namespace marvola::ui::accessible {

namespace {

using namespace lines;

// Turns the live state of a dialog window into phrases for a screen reader. The helpers in lines
// decide which controls belong together; joined, sentence and fill then make wording from the
// texts shown, with speakable tidying blanks and mnemonic marks. readBy separates texts that a
// radio choice or edit field already speaks from those the window must say itself. For changes,
// the caller takes a snapshot with texts before an event and passes it to announcement afterwards.
// Helpers such as at expect a valid index; controlName, controlDescription, labelOf and lineOf
// check theirs first.
const ControlState& at(const DialogWindow& w, int i) {
    return w.controls()[static_cast<std::size_t>(i)];
}

// What the control shows, in the game's language, as a reader gets it.
std::string said(const DialogWindow& w, int i) {
    return speakable(shownText(w, at(w, i)));
}

// The German text, which the tables below compare with.
std::string saidInGerman(const DialogWindow& w, int i) {
    return speakable(at(w, i).text);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isAlnum(char c) {
    // A byte with its high bit set counts as a letter, so a line that ends in a non-ASCII letter
    // still gets its full stop in sentence.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

// Joins the texts of one line as the eye reads them: a text that starts with
// a punctuation mark of its own (": Datteln") follows without a blank.
std::string joined(const DialogWindow& w, const std::vector<int>& parts) {
    std::string line;
    for (const int i : parts) {
        const std::string raw = shownText(w, at(w, i));
        const std::string part = speakable(raw);
        if (part.empty())
            continue;
        // The raw text is checked as well because speakable strips leading blanks: ": Datteln" is
        // attached to the text before it, while " : Datteln" keeps a blank.
        const bool attached = !raw.empty() && !isSpace(raw.front()) &&
                              std::string_view(",.:;!?").find(part.front()) != std::string::npos;
        if (!line.empty() && !attached)
            line += ' ';
        line += part;
    }
    return line;
}

std::string keyWord(int id) {
    // An id outside this list gives an empty string, which sends buttonName back to the button's
    // own label.
    switch (id) {
    case keypad::kClear:
        return trc("Taste", spoken::kClearKey);
    case keypad::kBackspace:
        return tr(spoken::kBackspaceKey);
    case keypad::kDivide:
        return tr(spoken::kDivideKey);
    case keypad::kMultiply:
        return tr(spoken::kMultiplyKey);
    case keypad::kSubtract:
        return tr(spoken::kSubtractKey);
    case keypad::kAdd:
        return tr(spoken::kAddKey);
    case keypad::kEquals:
        return tr(spoken::kEqualsKey);
    default:
        return {};
    }
}

// A row of the goods list: "Lager:", stock, "Preis:", price and the unit
// "Sest./Scheffel"; its figures read as one phrase.
constexpr std::string_view kStockLabel = "Lager:";
constexpr std::string_view kPriceLabel = "Preis:";

// Recognises the row by its shape, five texts with the two labels in first and third place. The
// labels are compared in German, so the test holds whatever language is shown. An empty result
// tells radioName to join the row's texts plainly.
std::string goodsRowName(const DialogWindow& w, int radio, const std::vector<int>& texts) {
    if (texts.size() != 5 || saidInGerman(w, texts[0]) != kStockLabel ||
        saidInGerman(w, texts[2]) != kPriceLabel)
        return {};
    const std::string unit = said(w, texts[4]);
    // Keeps what follows the last slash: "Sest./Scheffel" gives "Scheffel". Without a slash the
    // whole unit is used.
    const std::size_t slash = unit.rfind('/');
    return fill(spoken::kGoodsRow, {said(w, radio), said(w, texts[1]), said(w, texts[3]),
                                    slash == std::string::npos ? unit : unit.substr(slash + 1)});
}

std::string radioName(const DialogWindow& w, int radio) {
    const std::vector<int> texts = textsAfter(w, radio);
    if (std::string goods = goodsRowName(w, radio, texts); !goods.empty())
        return goods;
    std::vector<int> parts{radio};
    parts.insert(parts.end(), texts.begin(), texts.end());
    return joined(w, parts);
}

// A keypad key is named by its function and a button with a label of its own by that label. A
// shared label is completed with the first non-empty text before the button on its row; if there
// is none, the label stands alone.
std::string buttonName(const DialogWindow& w, int button) {
    if (keyboard::isKeypadKey(w, button))
        if (std::string word = keyWord(at(w, button).tpl->id); !word.empty())
            return word;
    const std::string label = said(w, button);
    if (!sharesLabel(w, button))
        return label;
    for (const int t : textsBefore(w, button))
        if (const std::string first = said(w, t); !first.empty())
            return fill(spoken::kRowButton, {label, first});
    return label;
}

// A line of the window's description: a figure with its label and unit ends
// as a sentence, and so does a line of its own, unless the next one goes on
// with it ("Es werden 200 Sklaven und" / "200 Soldaten ..."); a block stays as
// it is written.
std::string sentence(const DialogWindow& w, const std::vector<int>& parts,
                     std::string_view next = {}) {
    std::string line = joined(w, parts);
    if (line.empty() || !(isAlnum(line.back()) || line.back() == '%'))
        return line;
    if (parts.size() == 1) {
        // Only a line of one part can run on into the next. A line of several parts gets its full
        // stop even if the next one starts with a digit or a small letter.
        const bool goesOn = !next.empty() && ((next.front() >= 'a' && next.front() <= 'z') ||
                                              (next.front() >= '0' && next.front() <= '9'));
        if (isBlock(*at(w, parts.front()).tpl) || goesOn)
            return line;
    }
    return line + '.';
}

void append(std::string& text, const std::string& part) {
    // Leaving here for an empty part keeps a doubled blank out of the text.
    if (part.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += part;
}

// What a window without a caption is.
struct WindowNameRow {
    std::string_view templateName;
    // The source phrase, not finished wording: windowName passes it through tr.
    std::string_view name;
};
constexpr std::array<WindowNameRow, 3> kUncaptioned{{
    {"ANFANG", spoken::kIntroWindow},
    {"BILANZ5", spoken::kHistoryPageWindow},
    {"HEIRAT", spoken::kMarriageWindow},
}};

// Where a window keeps the figures it says when the player comes back.
struct SummaryRow {
    std::string_view templateName;
    // This and the next two are control ids, looked up with find, not positions in the control
    // list.
    int year;
    int title;
    int money;
};
constexpr std::array<SummaryRow, 1> kSummaries{{{"MARVOLA", 601, 600, 602}}};

} // namespace

// Mnemonic marks are resolved first, then each run of blanks and line breaks becomes one blank.
// The blank is written only when another character follows and something is already there, so both
// ends stay clean: "  Lager:\r\n 12 " becomes "Lager: 12".
std::string speakable(std::string_view text) {
    const std::string shown = parseMnemonic(text).text;
    std::string out;
    bool gap = false;
    for (const char c : shown) {
        if (isSpace(c)) {
            gap = true;
            continue;
        }
        if (gap && !out.empty())
            out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

// Translates the phrase first and then fills it, so a translation may put the places in another
// order: "{1}, {0}" with the arguments a and b gives "b, a". Inserted text is not searched for
// places again. A place has one digit; one without a matching argument disappears, and other
// braces are copied as they are.
std::string fill(std::string_view german, std::initializer_list<std::string_view> args) {
    const std::string format = tr(german);
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            format[i + 1] >= '0' && format[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(format[i + 1] - '0');
            if (n < args.size())
                out += *(args.begin() + n);
            // Together with the loop's own step this passes the three characters of the place.
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}

std::string controlName(const DialogWindow& w, int index) {
    if (index < 0 || index >= static_cast<int>(w.controls().size()))
        return {};
    switch (at(w, index).tpl->kind) {
    case ControlKind::Button:
        return buttonName(w, index);
    case ControlKind::Radio:
        return radioName(w, index);
    case ControlKind::Edit: {
        // A field for which no prompt is found takes the window's name, so that it is not
        // announced without any.
        const std::string question = joined(w, questionOf(w, index));
        return question.empty() ? windowName(w) : question;
    }
    default:
        return said(w, index);
    }
}

// Gives a result only for a button whose label others share, since its name alone does not tell
// the whole row. The texts before it are listed with commas between them, each with its column
// heading if it has one; empty texts are skipped.
std::string controlDescription(const DialogWindow& w, int index) {
    if (index < 0 || index >= static_cast<int>(w.controls().size()) ||
        at(w, index).tpl->kind != ControlKind::Button || !sharesLabel(w, index))
        return {};
    const std::vector<int> texts = textsBefore(w, index);
    std::string description;
    for (const int t : texts) {
        const std::string value = said(w, t);
        if (value.empty())
            continue;
        const int heading = columnHeading(w, t);
        const std::string part =
            heading == kNone ? value : fill(spoken::kHeadedValue, {said(w, heading), value});
        if (!description.empty())
            description += ", ";
        description += part;
    }
    return description;
}

int labelOf(const DialogWindow& w, int index) {
    if (index < 0 || index >= static_cast<int>(w.controls().size()))
        return kNone;
    if (at(w, index).tpl->kind == ControlKind::Edit) {
        const std::vector<int> question = questionOf(w, index);
        // A question may span several texts; the topmost one stands for it.
        return question.empty() ? kNone : question.front();
    }
    const std::vector<int> line = segmentOf(w, index);
    const auto here = std::find(line.begin(), line.end(), index);
    // The first test protects the step back to here - 1, as the control may be the first of its
    // line.
    if (here != line.begin() && here != line.end()) {
        // A text counts as a label only if it has no id. When two texts with ids stand side by
        // side, the left one is therefore not taken as the label of the right one, and the column
        // heading is tried instead.
        const ControlTemplate& before = *at(w, *(here - 1)).tpl;
        if ((before.kind == ControlKind::Text && before.id == kNoId) ||
            before.kind == ControlKind::Radio)
            return *(here - 1);
    }
    return lines::columnHeading(w, index);
}

std::vector<int> lineOf(const DialogWindow& w, int index) {
    if (index < 0 || index >= static_cast<int>(w.controls().size()))
        return {};
    return segmentOf(w, index);
}

// Tries the caption, then the table of windows without one, then the first text that is not empty.
// The result can still be empty if all three fail.
std::string windowName(const DialogWindow& w) {
    if (std::string caption = speakable(shownCaption(w.tpl())); !caption.empty())
        return caption;
    for (const auto& row : kUncaptioned)
        if (row.templateName == w.tpl().name)
            return tr(row.name);
    for (int i = 0; i < static_cast<int>(w.controls().size()); ++i)
        if (at(w, i).tpl->kind == ControlKind::Text && !said(w, i).empty())
            return said(w, i);
    return {};
}

// Gathers the texts that no radio choice or edit field reads into lines, sorts the lines by
// position and ends them as sentences. Buttons are left out, but texts beside them are included.
std::string windowDescription(const DialogWindow& w) {
    const std::vector<int> by = readBy(w);
    const int n = static_cast<int>(w.controls().size());
    std::vector<bool> done(static_cast<std::size_t>(n), false);
    // Lines in reading order: by the place of their first text.
    std::vector<std::vector<int>> found;
    for (int i = 0; i < n; ++i) {
        const ControlKind kind = at(w, i).tpl->kind;
        // done stops a text that was already put into a line from starting another.
        if (done[static_cast<std::size_t>(i)] || by[static_cast<std::size_t>(i)] != kNone ||
            (kind != ControlKind::Text && kind != ControlKind::Group))
            continue;
        std::vector<int> line;
        for (const int j : kind == ControlKind::Group ? std::vector<int>{i} : segmentOf(w, i))
            if (!isFocusable(*at(w, j).tpl) && by[static_cast<std::size_t>(j)] == kNone) {
                line.push_back(j);
                done[static_cast<std::size_t>(j)] = true;
            }
        // The line holds at least i itself, which passed the same tests. The sort and sentence
        // rely on this when they call front.
        found.push_back(line);
    }
    // Higher lines come first, and at the same height the one further left. Lines with equal
    // positions keep the order of the control list.
    std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
        const Rect& ra = at(w, a.front()).tpl->rect;
        const Rect& rb = at(w, b.front()).tpl->rect;
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    });
    std::string description;
    // Each line is given the text of the next, so that sentence can tell whether it runs on; the
    // last line gets an empty one.
    for (std::size_t i = 0; i < found.size(); ++i)
        append(description,
               sentence(w, found[i], i + 1 < found.size() ? joined(w, found[i + 1]) : ""));
    return description;
}

std::string returnSummary(const DialogWindow& w) {
    for (const auto& row : kSummaries) {
        if (row.templateName != w.tpl().name)
            continue;
        auto textOf = [&](int id) {
            // An id the window does not have reads as empty text, the same as an empty control.
            const ControlState* c = w.find(id);
            return c != nullptr ? speakable(shownText(w, *c)) : std::string();
        };
        const std::string year = textOf(row.year);
        // Before a game has begun the window says only what to do.
        if (year.empty())
            return textOf(row.title);
        // The order of the arguments fixes the places in the phrase: {0} is the year, {1} the
        // title and {2} the money.
        return fill(spoken::kMainSummary, {year, textOf(row.title), textOf(row.money)});
    }
    return {};
}

// Copies the stored texts, not the translated ones, with one entry per control. announcement
// compares them by position, so the snapshot must come from the same window.
Texts texts(const DialogWindow& w) {
    Texts all;
    all.reserve(w.controls().size());
    for (const auto& c : w.controls())
        all.push_back(c.text);
    return all;
}

std::string announcement(const DialogWindow& w, const Texts& before, int pressed) {
    const std::vector<int> by = readBy(w);
    // Results and refusals first, then what changed in the focusable
    // controls' names (a row's stock, the war dialog's troops), then the
    // display.
    std::vector<std::string> free, named, shown;
    // Drops repeats within a list. If the stock and the price of one goods row both change, each
    // asks for the name of the same radio choice, and it is said once.
    auto add = [](std::vector<std::string>& to, std::string text) {
        if (!text.empty() && std::find(to.begin(), to.end(), text) == to.end())
            to.push_back(std::move(text));
    };
    const int n = static_cast<int>(w.controls().size());
    for (int i = 0; i < n; ++i) {
        const ControlState& c = at(w, i);
        // A control beyond the end of the snapshot counts as changed, so an empty snapshot makes
        // every non-empty text count as new.
        if (static_cast<std::size_t>(i) < before.size() &&
            c.text == before[static_cast<std::size_t>(i)])
            continue;
        if (speakable(c.text).empty())
            continue;
        // A changed text that belongs to a radio choice or an edit field is announced through that
        // control's full name, so a new figure is heard with its row. A text without a reader is
        // announced as its own line.
        const int reader = by[static_cast<std::size_t>(i)];
        if (c.tpl->kind == ControlKind::Edit)
            add(shown, speakable(shownText(w, c)));
        else if (c.tpl->kind != ControlKind::Text)
            continue;
        else if (reader == kNone)
            add(free, sentence(w, [&] {
                    std::vector<int> line;
                    for (const int j : segmentOf(w, i))
                        if (!isFocusable(*at(w, j).tpl))
                            line.push_back(j);
                    return line;
                }()));
        else if (at(w, reader).tpl->kind != ControlKind::Button)
            add(named, controlName(w, reader));
    }
    // The same result twice changes no text: a deal's button says its
    // dialog's results again.
    const bool deal = pressed >= 0 && pressed < n &&
                      at(w, pressed).tpl->kind == ControlKind::Button &&
                      keypad::usesTheAmount(at(w, pressed).tpl->id);
    // Runs only when nothing else is to be said. It picks texts that have an id but no reader and
    // no label, and that are not blocks, so labelled figures are not repeated with the result.
    if (free.empty() && named.empty() && shown.empty() && deal)
        for (int i = 0; i < n; ++i)
            if (at(w, i).tpl->kind == ControlKind::Text && at(w, i).tpl->id != kNoId &&
                !isBlock(*at(w, i).tpl) && by[static_cast<std::size_t>(i)] == kNone &&
                labelOf(w, i) == kNone && !said(w, i).empty())
                add(free, sentence(w, {i}));
    // Each part ends as a sentence, so that a figure and the display after it
    // are not read as one number.
    std::string text;
    // add never stores an empty string, so back is valid here. A display of "12" is read as "12.".
    for (const auto* list : {&free, &named, &shown})
        for (const auto& part : *list)
            append(text, isAlnum(part.back()) ? part + '.' : part);
    return text;
}

} // namespace marvola::ui::accessible
