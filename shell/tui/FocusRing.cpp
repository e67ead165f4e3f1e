/*
 * Decides which control of a dialog holds the keyboard, by lookups over the control list alone:
 * nothing is stored or changed here, and a caller passes the current index in and takes the new
 * one out. The opening focus falls through from an edit field to the default button to the first
 * stop of the ring walk. The same wrapping walk serves Tab and the arrow keys, with a different
 * test for what counts as a stop. Letter shortcuts first settle whether a letter belongs to one
 * button, and only then whether that button is enabled.
 */
#include "shell/tui/FocusRing.h"

#include "shell/tui/Layout.h"

namespace marvola::tui {

using ui::ControlKind;

bool focusable(const ui::ControlState& c) {
    if (!c.enabled)
        return false;
    const auto k = c.tpl->kind;
    return k == ControlKind::Button || k == ControlKind::Radio || k == ControlKind::Edit;
}

int defaultButton(const Controls& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl->kind == ControlKind::Button &&
            hasStyle(*controls[i].tpl, ui::Default) && focusable(controls[i]))
            return static_cast<int>(i);
    return kNoFocus;
}

int initialFocus(const Controls& controls) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].tpl->kind == ControlKind::Edit && focusable(controls[i]))
            return static_cast<int>(i);
    if (const int d = defaultButton(controls); d != kNoFocus)
        return d;
    return nextFocus(controls, kNoFocus, 1);
}

int nextFocus(const Controls& controls, int current, int step) {
    const int n = static_cast<int>(controls.size());
    if (n == 0)
        return kNoFocus;
    int i = current;
    // With no current control the walk starts just outside the list, so that the first step lands
    // on index 0 going forward or n - 1 going back.
    if (i == kNoFocus)
        i = step > 0 ? -1 : n;
    for (int tries = 0; tries < n; ++tries) {
        // A remainder keeps its sign in C++, hence the added n: from 0 with step -1 and n = 5, -1
        // % 5 is -1, and (-1 + 5) % 5 gives 4.
        i = ((i + step) % n + n) % n;
        if (focusable(controls[static_cast<std::size_t>(i)]))
            return i;
    }
    return current;
}

int radioNeighbour(const Controls& controls, int current, int step) {
    if (current < 0 || current >= static_cast<int>(controls.size()))
        return current;
    const auto& here = controls[static_cast<std::size_t>(current)];
    if (here.tpl->kind != ControlKind::Radio)
        return current;
    const int n = static_cast<int>(controls.size());
    int i = current;
    // With steps of 1 or -1 the last try comes back to current, so a lone enabled radio button is
    // its own neighbour.
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        const auto& c = controls[static_cast<std::size_t>(i)];
        if (c.tpl->kind == ControlKind::Radio && c.tpl->group == here.tpl->group && c.enabled)
            return i;
    }
    return current;
}

namespace {
// The one button whose text starts with the letter, enabled or not.
int onlyButtonWith(const Controls& controls, std::string_view letter) {
    int found = kNoFocus;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& c = controls[i];
        if (c.tpl->kind != ControlKind::Button || c.text.empty() ||
            foldLetter(firstChar(c.text)) != letter)
            continue;
        if (found != kNoFocus)
            return kNoFocus;
        found = static_cast<int>(i);
    }
    return found;
}
} // namespace

// A disabled button still claims its letter: a second button with that letter gets no shortcut
// either.
int mnemonicButton(const Controls& controls, std::string_view letter) {
    const int i = onlyButtonWith(controls, letter);
    return i != kNoFocus && controls[static_cast<std::size_t>(i)].enabled ? i : kNoFocus;
}

bool hasMnemonic(const Controls& controls, int index) {
    const auto& c = controls[static_cast<std::size_t>(index)];
    return c.tpl->kind == ControlKind::Button && !c.text.empty() &&
           onlyButtonWith(controls, foldLetter(firstChar(c.text))) == index;
}

} // namespace marvola::tui
