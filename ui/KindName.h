// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

#include <string_view>

namespace marvola::ui {

// The word a front end that describes its windows as data (the script driver,
// the browser page) uses for a control's kind; a chart is a frame its dialog
// draws into.
inline std::string_view kindName(const ControlTemplate& c) {
    if (hasStyle(c, Chart))
        return "chart";
    switch (c.kind) {
    case ControlKind::Button:
        return "button";
    case ControlKind::Radio:
        return "radio";
    case ControlKind::Edit:
        return "edit";
    case ControlKind::Text:
        return "text";
    case ControlKind::Group:
        return "group";
    case ControlKind::Icon:
        return "icon";
    case ControlKind::Frame:
        return "frame";
    }
    return "text";
}

} // namespace marvola::ui
