#include "shell/tui/Colors.h"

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
    const bool rich = COLORS >= 256;
    for (const auto& s : kSchemes)
        init_pair(pairOf(s.role), rich ? s.fg256 : s.fg8, rich ? s.bg256 : s.bg8);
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
    return static_cast<int>(std::size(kSchemes)) + 1;
}

attr_t attrFor(Role role) {
    if (gColour) {
        attr_t extra = A_NORMAL;
        for (const auto& s : kSchemes)
            if (s.role == role)
                extra = COLORS >= 256 && role != Role::Caption ? A_NORMAL : s.extra8;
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
