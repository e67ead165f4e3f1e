// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/KeyboardRule.h"

#include "ui/KeypadKeys.h"
#include "ui/Mnemonic.h"
#include "ui/ShownText.h"

#include <algorithm>
#include <cstdlib>

namespace marvola::ui::keyboard {

namespace {

// Answers each keyboard question by reading the window's control list and returning an index into
// it, or kNone for no target; nothing here changes the window. tabOrder builds the list of stops,
// nextStop walks it, and initialFocus falls back on it. arrowTarget chooses between keypad
// geometry, the radio group and nextStop. Enter, Space and letters look at the controls directly.
// at() checks no range, so an index from outside has to pass valid() first.
const ControlState& at(const DialogWindow& w, int index) {
    return w.controls()[static_cast<std::size_t>(index)];
}

int count(const DialogWindow& w) {
    return static_cast<int>(w.controls().size());
}

bool valid(const DialogWindow& w, int index) {
    return index >= 0 && index < count(w);
}

// The id alone is not enough, the control must also be an edit field. Without one, isKeypadKey is
// false for every button and tabOrder keeps the template's order.
bool hasAmountField(const DialogWindow& w) {
    const auto* c = w.find(keypad::kAmountField);
    return c != nullptr && c->tpl->kind == ControlKind::Edit;
}

bool isRadio(const DialogWindow& w, int index) {
    return at(w, index).tpl->kind == ControlKind::Radio;
}

bool isPushButton(const DialogWindow& w, int index) {
    return valid(w, index) && at(w, index).tpl->kind == ControlKind::Button && at(w, index).enabled;
}

// The stop that stands for the radio group of the button at index.
int groupStop(const DialogWindow& w, int index) {
    const int group = at(w, index).tpl->group;
    int first = kNone;
    for (int i = 0; i < count(w); ++i) {
        const auto& c = at(w, i);
        if (c.tpl->kind != ControlKind::Radio || c.tpl->group != group || !takesFocus(c))
            continue;
        // A checked button wins wherever it stands, so the search runs on past the first
        // candidate. A disabled one is passed over even when checked; kNone means the whole group
        // is disabled.
        if (c.checked)
            return i;
        if (first == kNone)
            first = i;
    }
    return first;
}

// Twice the centre, so that no half is lost: x 3 and w 5 give 11, not 5.5. Distances between
// centres are therefore doubled too.
int centreX(const Rect& r) {
    return 2 * r.x + r.w;
}
int centreY(const Rect& r) {
    return 2 * r.y + r.h;
}

// The keypad key nearest to from in the arrow's direction: along its row for
// Left and Right, in the nearest row above or below for Up and Down.
int keypadNeighbour(const DialogWindow& w, int from, Arrow arrow) {
    const Rect& here = at(w, from).tpl->rect;
    const bool across = arrow == Arrow::Left || arrow == Arrow::Right;
    const int sign = (arrow == Arrow::Right || arrow == Arrow::Down) ? 1 : -1;
    int best = kNone;
    long bestMain = 0, bestSide = 0;
    for (int i = 0; i < count(w); ++i) {
        if (i == from || !isKeypadKey(w, i) || !takesFocus(at(w, i)))
            continue;
        const Rect& r = at(w, i).tpl->rect;
        const long dx = centreX(r) - centreX(here);
        const long dy = centreY(r) - centreY(here);
        // How far ahead the key lies in the arrow's direction, negative when behind. With doubled
        // centres 70 here and 30 there, dx is -40, which is 40 ahead for Left and -40 for Right.
        const long main = sign * (across ? dx : dy);
        const long side = std::labs(across ? dy : dx);
        // Left and Right stay in the row: side is doubled, so side < h + h means the two keys
        // overlap in height. Keys of height 10 at y 0 and y 10 have side 20, not below 20, and
        // count as different rows. Up and Down have no such limit sideways.
        if (main <= 0 || (across && side >= here.h + r.h))
            continue;
        if (best == kNone || main < bestMain || (main == bestMain && side < bestSide)) {
            best = i;
            bestMain = main;
            bestSide = side;
        }
    }
    // Up and Down go to the nearest row, and in it to the nearest key.
    if (!across && best != kNone) {
        const int row = centreY(at(w, best).tpl->rect);
        for (int i = 0; i < count(w); ++i) {
            if (!isKeypadKey(w, i) || !takesFocus(at(w, i)) || centreY(at(w, i).tpl->rect) != row)
                continue;
            const long side = std::labs(centreX(at(w, i).tpl->rect) - centreX(here));
            if (side < bestSide) {
                best = i;
                bestSide = side;
            }
        }
    }
    return best;
}

// The next or previous enabled radio button of the same group, wrapping.
int radioNeighbour(const DialogWindow& w, int from, int step) {
    const int group = at(w, from).tpl->group;
    const int n = count(w);
    int i = from;
    // The last of the n tries comes back to from itself, so the loop ends even when the group has
    // no other button to offer.
    for (int tries = 0; tries < n; ++tries) {
        // Adding n before the second % keeps the index from going negative: from 0 with step -1
        // and 5 controls, -1 becomes 4.
        i = ((i + step) % n + n) % n;
        const auto& c = at(w, i);
        if (c.tpl->kind == ControlKind::Radio && c.tpl->group == group && takesFocus(c))
            return i;
    }
    return from;
}

} // namespace

bool takesFocus(const ControlState& c) {
    if (!c.enabled)
        return false;
    const auto k = c.tpl->kind;
    return k == ControlKind::Button || k == ControlKind::Radio || k == ControlKind::Edit;
}

// Key ids are plain character codes (55 is "7"), so a button elsewhere could carry one by chance;
// only the amount field makes it a keypad key. Any index may be passed, kNone included.
bool isKeypadKey(const DialogWindow& w, int index) {
    if (!valid(w, index))
        return false;
    const auto& c = *at(w, index).tpl;
    return c.kind == ControlKind::Button && keypad::isKeyId(c.id) && hasAmountField(w);
}

// The first button with the style counts, even if disabled, so callers that want to focus or press
// it check that themselves.
int defaultButton(const DialogWindow& w) {
    for (int i = 0; i < count(w); ++i)
        if (at(w, i).tpl->kind == ControlKind::Button && hasStyle(*at(w, i).tpl, Default))
            return i;
    return kNone;
}

int initialFocus(const DialogWindow& w) {
    // The first enabled edit field comes before any button, in the main window too.
    for (int i = 0; i < count(w); ++i)
        if (at(w, i).tpl->kind == ControlKind::Edit && takesFocus(at(w, i)))
            return i;
    const auto order = tabOrder(w);
    // The main window's default button ends a year: an Enter too many, meant
    // for the title picture, must never start on it.
    const bool mainWindow = w.menu() != nullptr;
    if (const int d = defaultButton(w); !mainWindow && d != kNone && takesFocus(at(w, d)))
        return d;
    return order.empty() ? kNone : order.front();
}

// One pass sorts the stops into lists, which are then joined as field, actions, order, keys, rest.
// Without an amount field only order is filled and the joins add nothing.
std::vector<int> tabOrder(const DialogWindow& w) {
    std::vector<int> order;
    std::vector<int> keys;
    std::vector<int> rest;    // radio groups and other fields, after the keypad
    std::vector<int> actions; // the buttons that use the amount, right after the field
    int field = kNone;
    const bool keypadDialog = hasAmountField(w);
    for (int i = 0; i < count(w); ++i) {
        const auto& c = at(w, i);
        if (!takesFocus(c))
            continue;
        int stop = i;
        if (isRadio(w, i)) {
            // Every button of a group maps to the same stop, which is kept once, at the place of
            // the group's first enabled button. With radios 3, 4, 5 and 4 checked, 3 adds stop 4,
            // then 4 and 5 find it already there. Radios land in order or rest, so only these two
            // are searched.
            stop = groupStop(w, i);
            const auto seen = [&](const std::vector<int>& v) {
                return std::find(v.begin(), v.end(), stop) != v.end();
            };
            if (stop == kNone || seen(order) || seen(rest))
                continue;
        }
        if (!keypadDialog)
            order.push_back(stop);
        else if (c.tpl->id == keypad::kAmountField && c.tpl->kind == ControlKind::Edit)
            field = stop;
        else if (isKeypadKey(w, i))
            keys.push_back(stop);
        else if (c.tpl->kind == ControlKind::Button && keypad::usesTheAmount(c.tpl->id))
            actions.push_back(stop);
        else if (c.tpl->kind == ControlKind::Button)
            order.push_back(stop);
        else
            rest.push_back(stop);
    }
    // The first Tab from the amount field goes to what uses the typed amount,
    // never to a key that would change it ("Alle").
    order.insert(order.begin(), actions.begin(), actions.end());
    // Inserted after the actions, because each insertion at the front pushes the earlier one back:
    // the field ends up first.
    if (field != kNone)
        order.insert(order.begin(), field);
    // Reading order by top edge, then left edge. The keys of a row must share exactly the same y;
    // one set a unit lower sorts behind its whole row.
    std::stable_sort(keys.begin(), keys.end(), [&](int a, int b) {
        const Rect& ra = at(w, a).tpl->rect;
        const Rect& rb = at(w, b).tpl->rect;
        return ra.y != rb.y ? ra.y < rb.y : ra.x < rb.x;
    });
    order.insert(order.end(), keys.begin(), keys.end());
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

int nextStop(const DialogWindow& w, int current, int step) {
    const auto order = tabOrder(w);
    if (order.empty())
        return kNone;
    const int n = static_cast<int>(order.size());
    int here = valid(w, current) && isRadio(w, current) ? groupStop(w, current) : current;
    // A radio button whose group is no stop yet (none checked) stands in place.
    auto it = std::find(order.begin(), order.end(), here);
    // The focus is on no stop, for instance nowhere (kNone): forward enters at the first stop,
    // backward at the last.
    if (it == order.end())
        return step > 0 ? order.front() : order.back();
    const int pos = static_cast<int>(it - order.begin());
    // Wraps both ways: with 4 stops, position 0 and step -1 give 3, position 3 and step 1 give 0.
    return order[static_cast<std::size_t>(((pos + step) % n + n) % n)];
}

int arrowTarget(const DialogWindow& w, int current, Arrow arrow) {
    if (!valid(w, current))
        return kNone;
    const int step = (arrow == Arrow::Down || arrow == Arrow::Right) ? 1 : -1;
    const auto& c = at(w, current);
    // Asked before the general button case, since keypad keys are buttons too. At the keypad's
    // edge the answer is kNone: arrows do not wrap there as they do along the tab order.
    if (isKeypadKey(w, current))
        return keypadNeighbour(w, current, arrow);
    if (c.tpl->kind == ControlKind::Radio) {
        const int next = radioNeighbour(w, current, step);
        // Staying in place is reported as kNone, so that the front end does not press the same
        // radio button again.
        return next == current ? kNone : next;
    }
    // Left and Right move the cursor of an edit field.
    if (c.tpl->kind == ControlKind::Edit && (arrow == Arrow::Left || arrow == Arrow::Right))
        return kNone;
    const int next = nextStop(w, current, step);
    return next == current ? kNone : next;
}

// Looks only at the target, not at where the arrow came from: stepping from a push button onto a
// group's stop counts as a press as well.
bool arrowPresses(const DialogWindow& w, int target) {
    return valid(w, target) && isRadio(w, target);
}

int enterTarget(const DialogWindow& w, int focus) {
    // A focused button wins over the default one. Radio buttons, edit fields, disabled buttons and
    // kNone fall through to the default.
    if (isPushButton(w, focus))
        return focus;
    const int d = defaultButton(w);
    return d != kNone && at(w, d).enabled ? d : kNone;
}

int spaceTarget(const DialogWindow& w, int focus) {
    if (!valid(w, focus) || !at(w, focus).enabled)
        return kNone;
    const auto k = at(w, focus).tpl->kind;
    return k == ControlKind::Button || k == ControlKind::Radio ? focus : kNone;
}

int mnemonicTarget(const DialogWindow& w, std::string_view letter) {
    // Buttons without a mark have an empty key, so an empty letter would match the first of them.
    if (letter.empty())
        return kNone;
    for (int i = 0; i < count(w); ++i) {
        const auto& c = at(w, i);
        const auto k = c.tpl->kind;
        // The mark is read from the text as shown, so the letters follow the game's language. If
        // two buttons share a letter, the first in the list gets it.
        if ((k == ControlKind::Button || k == ControlKind::Radio) && c.enabled &&
            parseMnemonic(shownText(w, c)).key == letter)
            return i;
    }
    return kNone;
}

bool escapeCloses(const DialogWindow& w) {
    return w.menu() == nullptr;
}

} // namespace marvola::ui::keyboard
