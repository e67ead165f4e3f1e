// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ShownText.h"

#include "ui/Translate.h"

namespace marvola::ui {

// Sends the German texts through shown() together with the name of their template or menu, at the
// moment of drawing; edit contents and icon names are returned as they are.
std::string shownText(const DialogWindow& window, const ControlState& control) {
    const ControlKind kind = control.tpl->kind;
    if (kind == ControlKind::Edit || kind == ControlKind::Icon)
        return control.text;
    return shown(control.text, window.tpl().name);
}

std::string shownCaption(const DialogTemplate& tpl) {
    return shown(tpl.caption, tpl.name);
}

std::string shownMenuText(const MenuTemplate& menu, std::string_view text) {
    return shown(text, menu.name);
}

} // namespace marvola::ui
