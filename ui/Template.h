// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace marvola::ui {

// A dialog template is data: every front end draws any template from it, with no
// per-dialog code. Rectangles are in dialog units (x: a quarter of the average
// character width, y: an eighth of the character height).

enum class ControlKind : uint8_t { Button, Radio, Edit, Text, Group, Icon, Frame };

enum Style : uint16_t {
    None = 0,
    Disabled = 1 << 0,
    Right = 1 << 1,     // right-aligned text
    Center = 1 << 2,    // centred text
    MultiLine = 1 << 3, // text may wrap over several lines
    Default = 1 << 4,   // the button that Enter presses
    // A frame that draws a line chart inside its border; the dialog object
    // behind its window is a ChartSource (ui/Chart.h) that gives the points,
    // and the control's text names what is charted.
    Chart = 1 << 5,
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

inline constexpr int kNoId = -1;

// How many characters an edit field takes unless its template says otherwise.
inline constexpr int kDefaultEditCapacity = 255;
// A path may be as long as the system allows (PATH_MAX less its NUL): a path
// cut short would open or overwrite some other file.
inline constexpr int kPathCapacity = 4095;

struct ControlTemplate {
    ControlKind kind;
    int id;                // kNoId for fixed labels
    std::string_view text; // for icons: the icon's resource name
    Rect rect;
    uint16_t style = None;
    // Radio buttons with the same group number form one group; 0 = the only group.
    int group = 0;
    // Edit fields: how many characters the player can type, in every front end.
    int capacity = kDefaultEditCapacity;
};

struct MenuItem {
    int id;                // 0 for a separator
    std::string_view text; // with its "&" mnemonic
};

struct MenuPopup {
    std::string_view text;
    std::span<const MenuItem> items;
    bool rightAligned = false; // placed at the right end of the menu bar
};

struct MenuTemplate {
    std::string_view name;
    std::span<const MenuPopup> popups;
};

struct DialogTemplate {
    std::string_view name;
    std::string_view caption;
    int width;
    int height;
    std::span<const ControlTemplate> controls;
    bool titleBar = true; // false: a frame without a title bar
    const MenuTemplate* menu = nullptr;
};

inline bool hasStyle(const ControlTemplate& c, Style s) {
    return (c.style & s) != 0;
}

// The controls of a template that a click can reach.
inline bool isClickable(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::Radio;
}

} // namespace marvola::ui
