// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AccessibleLines.h"

#include "ui/Accessible.h"
#include "ui/Mnemonic.h"

#include <algorithm>

namespace marvola::ui::accessible::lines {

namespace {

// Works out from the rectangles in the dialog template which controls are read together. rowOf
// collects a row within one group box, and segmentOf cuts out the piece around one control, which
// textsAfter and textsBefore then filter for texts. questionOf and columnHeading climb upwards
// instead, to the prompt over a field or the head of a column. readBy combines textsAfter and
// questionOf into a table of which control speaks each text. Nothing is stored between calls, and
// indices must be valid, since tplAt does not check them.
const ControlTemplate& tplAt(const DialogWindow& w, int i) {
    return *w.controls()[static_cast<std::size_t>(i)].tpl;
}

int count(const DialogWindow& w) {
    return static_cast<int>(w.controls().size());
}

bool blank(const DialogWindow& w, int i) {
    return speakable(w.controls()[static_cast<std::size_t>(i)].text).empty();
}

// Rows are compared by centres: a button is taller than the text beside it.
bool sameRow(const Rect& a, const Rect& b) {
    // It is enough that one centre lies within the other's height. A button at y 10 with height 14
    // has its centre at 17 and shares a row with a text at y 13 of height 8, but not with one at y
    // 20.
    const int ca = a.y + a.h / 2;
    const int cb = b.y + b.h / 2;
    return (cb >= a.y && cb < a.y + a.h) || (ca >= b.y && ca < b.y + b.h);
}

bool overlapsAcross(const Rect& a, const Rect& b) {
    // Rectangles that only touch at an edge do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w;
}

bool inside(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The smallest group box around a control, or kNone: a row does not reach
// out of its box.
int groupOf(const DialogWindow& w, int index) {
    const Rect& r = tplAt(w, index).rect;
    int best = kNone;
    for (int i = 0; i < count(w); ++i) {
        const ControlTemplate& g = tplAt(w, i);
        if (i == index || g.kind != ControlKind::Group || !inside(g.rect, r))
            continue;
        // The smallest area wins, so a control in nested boxes belongs to the innermost one.
        if (best == kNone || g.rect.w * g.rect.h < tplAt(w, best).rect.w * tplAt(w, best).rect.h)
            best = i;
    }
    return best;
}

bool readsInRows(const ControlTemplate& c) {
    return (c.kind == ControlKind::Text && !isBlock(c)) || isFocusable(c);
}

// Every control read on index's row, left to right.
std::vector<int> rowOf(const DialogWindow& w, int index) {
    // A control without height, a block of text or a group box has no neighbours and forms a row
    // by itself.
    const ControlTemplate& here = tplAt(w, index);
    if (!readsInRows(here) || here.rect.h == 0)
        return {index};
    const int group = groupOf(w, index);
    std::vector<int> row;
    for (int i = 0; i < count(w); ++i) {
        const ControlTemplate& c = tplAt(w, i);
        // Others are compared with index itself, not with each other, and must lie in the same
        // innermost box. index is taken in any case, so the row is never empty.
        if (i == index || (readsInRows(c) && c.rect.h > 0 && sameRow(c.rect, here.rect) &&
                           groupOf(w, i) == group))
            row.push_back(i);
    }
    std::stable_sort(row.begin(), row.end(),
                     [&](int a, int b) { return tplAt(w, a).rect.x < tplAt(w, b).rect.x; });
    return row;
}

} // namespace

bool isBlock(const ControlTemplate& c) {
    // A text with the MultiLine style but a height of 8 or less is still read as part of its row.
    return c.kind == ControlKind::Text && hasStyle(c, MultiLine) && c.rect.h > 8;
}

bool isFocusable(const ControlTemplate& c) {
    return c.kind == ControlKind::Button || c.kind == ControlKind::Radio ||
           c.kind == ControlKind::Edit;
}

// A radio choice opens a segment, and a button or edit field closes one and belongs to it. In a
// row of text a, button X, text b, button Y, asking for b gives b and Y: reaching X clears the
// list because b has not been found yet. Two radio choices with their texts split before the
// second one.
std::vector<int> segmentOf(const DialogWindow& w, int index) {
    std::vector<int> segment;
    bool found = false;
    for (const int i : rowOf(w, index)) {
        const ControlTemplate& c = tplAt(w, i);
        if (c.kind == ControlKind::Radio) {
            if (found)
                return segment;
            segment.assign(1, i);
        } else {
            segment.push_back(i);
            if (isFocusable(c)) {
                if (found || i == index)
                    return segment;
                segment.clear();
            }
        }
        found = found || i == index;
    }
    return found ? segment : std::vector<int>{index};
}

std::vector<int> textsAfter(const DialogWindow& w, int radio) {
    std::vector<int> texts;
    // The segment of a radio choice starts with the choice itself, so its texts are those that
    // follow it.
    for (const int i : segmentOf(w, radio))
        if (i != radio && tplAt(w, i).kind == ControlKind::Text)
            texts.push_back(i);
    return texts;
}

std::vector<int> textsBefore(const DialogWindow& w, int button) {
    std::vector<int> texts;
    // The segment of a button ends with the button, so its texts are those that precede it.
    for (const int i : segmentOf(w, button))
        if (i != button && tplAt(w, i).kind == ControlKind::Text)
            texts.push_back(i);
    return texts;
}

// Collects the prompt from the bottom up and returns it from the top down. For a field at y 40, a
// text from 22 to 30 is near enough, and one from 14 to 22 touches it and is added in front. Each
// step goes strictly upwards because texts without height are passed over, so the climb ends.
std::vector<int> questionOf(const DialogWindow& w, int edit) {
    const Rect& field = tplAt(w, edit).rect;
    const int group = groupOf(w, edit);
    // The nearest text above, then each one right above the last.
    auto above = [&](int top, bool touching) {
        int best = kNone;
        for (int i = 0; i < count(w); ++i) {
            const ControlTemplate& c = tplAt(w, i);
            if (c.kind != ControlKind::Text || c.rect.h == 0 || blank(w, i) ||
                !overlapsAcross(c.rect, field) || groupOf(w, i) != group)
                continue;
            const int bottom = c.rect.y + c.rect.h;
            // The first text may end up to 16 units above the field; each further one must end
            // exactly where the last begins.
            if (bottom > top || (touching && bottom != top) || (!touching && top - bottom > 16))
                continue;
            if (best == kNone || c.rect.y > tplAt(w, best).rect.y)
                best = i;
        }
        return best;
    };
    std::vector<int> question;
    if (field.h > 0)
        for (int i = above(field.y, false); i != kNone; i = above(tplAt(w, i).rect.y, true))
            question.insert(question.begin(), i);
    // A window laid out by its front end (a service window) has one prompt.
    if (question.empty())
        for (int i = 0; i < count(w); ++i)
            if (tplAt(w, i).kind == ControlKind::Text && !blank(w, i)) {
                // Used whenever the geometry gives nothing: the first text that is not blank
                // serves as the prompt.
                question.push_back(i);
                break;
            }
    return question;
}

// Climbs through texts of the same left edge and width, each ending exactly where the one below
// begins, and returns the topmost. From a figure at y 30 over texts of height 8 at 22 and 14, it
// returns the one at 14. A gap of a single unit ends the column.
int columnHeading(const DialogWindow& w, int index) {
    int top = index;
    for (bool moved = true; moved;) {
        moved = false;
        const Rect& r = tplAt(w, top).rect;
        for (int i = 0; i < count(w); ++i) {
            const ControlTemplate& c = tplAt(w, i);
            if (c.kind == ControlKind::Text && c.rect.x == r.x && c.rect.w == r.w && c.rect.h > 0 &&
                c.rect.y + c.rect.h == r.y) {
                top = i;
                moved = true;
                // The search must start again here, because r still refers to the rectangle of the
                // previous step.
                break;
            }
        }
    }
    return top == index ? kNone : top;
}

bool sharesLabel(const DialogWindow& w, int button) {
    const std::string label = speakable(w.controls()[static_cast<std::size_t>(button)].text);
    // A button that shows no label shares none, even if its template text matches another's.
    if (label.empty())
        return false;
    // Shared in the template, where the rows without a year have no label
    // yet, or in the window as it is.
    const std::string_view given = tplAt(w, button).text;
    for (int i = 0; i < count(w); ++i)
        if (i != button && tplAt(w, i).kind == ControlKind::Button &&
            ((!given.empty() && tplAt(w, i).text == given) ||
             speakable(w.controls()[static_cast<std::size_t>(i)].text) == label))
            return true;
    return false;
}

// Only radio choices and edit fields become readers; texts beside a button keep kNone, so
// windowDescription and announcement still treat them as the window's own. If two controls claim a
// text, the earlier one in the control list keeps it.
std::vector<int> readBy(const DialogWindow& w) {
    std::vector<int> by(w.controls().size(), kNone);
    auto mark = [&](const std::vector<int>& texts, int reader) {
        for (const int t : texts)
            if (by[static_cast<std::size_t>(t)] == kNone)
                by[static_cast<std::size_t>(t)] = reader;
    };
    for (int i = 0; i < count(w); ++i) {
        switch (tplAt(w, i).kind) {
        case ControlKind::Radio:
            mark(textsAfter(w, i), i);
            break;
        case ControlKind::Edit:
            mark(questionOf(w, i), i);
            break;
        default:
            break;
        }
    }
    return by;
}

} // namespace marvola::ui::accessible::lines
