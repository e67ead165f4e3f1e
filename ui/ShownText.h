// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogWindow.h"
#include "ui/Template.h"

#include <string>
#include <string_view>

namespace marvola::ui {

// What a front end draws of a window, in the game's language. The window
// keeps its German texts (what the rules compare, the chronicle keeps and the
// files hold), so that a change of language only needs the windows drawn
// again. What the player typed, and an icon's name, stay as they are.
std::string shownText(const DialogWindow& window, const ControlState& control);
std::string shownCaption(const DialogTemplate& tpl);
std::string shownMenuText(const MenuTemplate& menu, std::string_view text);

} // namespace marvola::ui
