// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/Colors.h"

#include <term.h>

#include <cstdlib>
#include <iterator>

namespace marvola::tui {

namespace {

bool gColour = false;

struct Scheme {
    Role role;
    short fg256, bg256; // on terminals with 256 colours
    short fg8, bg8;     // on the others
    attr_t extra8;
};

// A calm grey dialog on a dark desktop; the focus in blue.
constexpr Scheme kSchemes[] = {
    {Role::Desktop, 250, 237, COLOR_WHITE, COLOR_BLACK, A_NORMAL},
    {Role::Dialog, 16, 252, COLOR_BLACK, COLOR_WHITE, A_NORMAL},
    {Role::Caption, 16, 252, COLOR_BLACK, COLOR_WHITE, A_BOLD},
    {Role::Focus, 231, 25, COLOR_WHITE, COLOR_BLUE, A_BOLD},
    {Role::Disabled, 245, 252, COLOR_BLACK, COLOR_WHITE, A_DIM},
    {Role::Field, 16, 255, COLOR_BLACK, COLOR_CYAN, A_NORMAL},
    {Role::FieldFocus, 16, 230, COLOR_BLACK, COLOR_CYAN, A_BOLD},
    {Role::MenuBar, 16, 250, COLOR_BLACK, COLOR_WHITE, A_NORMAL},
    {Role::MenuFocus, 231, 25, COLOR_WHITE, COLOR_BLUE, A_BOLD},
    {Role::Icon, 94, 252, COLOR_RED, COLOR_WHITE, A_BOLD},
    {Role::Warning, 231, 124, COLOR_WHITE, COLOR_RED, A_BOLD},
};

short pairOf(Role r) {
    return static_cast<short>(static_cast<int>(r) + 1);
}

// The colours of a hotkey letter where the terminal cannot underline in
// colour, on the background of the role it stands in.
struct Hotkey {
    Role role;
    short fg256, fg8;
};
constexpr Hotkey kHotkeys[] = {
    {Role::Dialog, 124, COLOR_RED},
    {Role::Focus, 226, COLOR_YELLOW},
    {Role::MenuBar, 124, COLOR_RED},
    {Role::MenuFocus, 226, COLOR_YELLOW},
};

short hotkeyPair(std::size_t index) {
    return static_cast<short>(std::size(kSchemes) + 1 + index);
}

// The video attributes the terminal drops where a colour is set (terminfo's
// ncv): the Linux console has neither underline nor dim in colour.
attr_t gNoColourVideo = A_NORMAL;

attr_t noColourVideo() {
    const int ncv = tigetnum(const_cast<char*>("ncv"));
    if (ncv <= 0)
        return A_NORMAL;
    // The bits in the order terminfo gives them.
    constexpr attr_t kBits[] = {A_STANDOUT, A_UNDERLINE, A_REVERSE, A_BLINK,
                                A_DIM,      A_BOLD,      A_INVIS,   A_PROTECT};
    attr_t out = A_NORMAL;
    for (std::size_t i = 0; i < std::size(kBits); ++i)
        if ((ncv & (1 << i)) != 0)
            out |= kBits[i];
    return out;
}

// NO_COLOR set and not empty asks every program for no colour at all
// (no-color.org); the focus then shows in reverse video, the pictures in the
// terminal's own two colours.
bool noColourAsked() {
    const char* v = std::getenv("NO_COLOR");
    return v != nullptr && *v != '\0';
}

} // namespace

void initColors() {
    gColour = !noColourAsked() && has_colors() && start_color() == OK && COLOR_PAIRS > 16;
    if (!gColour)
        return;
    gNoColourVideo = noColourVideo();
    const bool rich = COLORS >= 256;
    for (const auto& s : kSchemes)
        init_pair(pairOf(s.role), rich ? s.fg256 : s.fg8, rich ? s.bg256 : s.bg8);
    for (std::size_t i = 0; i < std::size(kHotkeys); ++i)
        init_pair(hotkeyPair(i), rich ? kHotkeys[i].fg256 : kHotkeys[i].fg8,
                  static_cast<short>(roleBackground(kHotkeys[i].role)));
}

attr_t emphasized(attr_t base) {
    // Bold is the grey of disabled controls where dim is lost.
    return gColour && (gNoColourVideo & A_DIM) != 0 ? base : base | A_BOLD;
}

attr_t hotkeyAttr(attr_t base) {
    if (!gColour || (gNoColourVideo & A_UNDERLINE) == 0)
        return base | A_UNDERLINE;
    for (std::size_t i = 0; i < std::size(kHotkeys); ++i)
        if (PAIR_NUMBER(base) == pairOf(kHotkeys[i].role))
            return (base & ~A_COLOR) | static_cast<attr_t>(COLOR_PAIR(hotkeyPair(i)));
    return base | A_UNDERLINE;
}

bool coloursInUse() {
    return gColour;
}

int roleBackground(Role role) {
    if (!gColour)
        return -1;
    for (const auto& s : kSchemes)
        if (s.role == role)
            return COLORS >= 256 ? s.bg256 : s.bg8;
    return -1;
}

int firstFreePair() {
    return static_cast<int>(std::size(kSchemes) + std::size(kHotkeys)) + 1;
}

attr_t attrFor(Role role) {
    if (gColour) {
        attr_t extra = A_NORMAL;
        for (const auto& s : kSchemes)
            if (s.role == role)
                extra = COLORS >= 256 && role != Role::Caption ? A_NORMAL : s.extra8;
        // Where dim is lost in colour, bold black is the grey of the eight
        // colours (the Linux console shows it so).
        if ((extra & gNoColourVideo & A_DIM) != 0)
            extra = (extra & ~A_DIM) | A_BOLD;
        return static_cast<attr_t>(COLOR_PAIR(pairOf(role))) | extra;
    }
    switch (role) {
    case Role::Focus:
    case Role::MenuFocus:
    case Role::FieldFocus:
        return A_REVERSE;
    case Role::Disabled:
        return A_DIM;
    case Role::Field:
        return A_UNDERLINE;
    case Role::Caption:
    case Role::Warning:
        return A_BOLD;
    default:
        return A_NORMAL;
    }
}

} // namespace marvola::tui
