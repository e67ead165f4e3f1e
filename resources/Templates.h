// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Template.h"

#include <span>
#include <string_view>

namespace marvola::resources {

// Every dialog template of the game, and the menu of the main window.
const ui::DialogTemplate* findTemplate(std::string_view name);
std::span<const ui::DialogTemplate* const> allTemplates();
const ui::MenuTemplate& mainMenu();

// The groups the registry is made of, each defined beside its templates.
std::span<const ui::DialogTemplate* const> mainWindowTemplates();
std::span<const ui::DialogTemplate* const> yearEndTemplates();
std::span<const ui::DialogTemplate* const> actionTemplates();

} // namespace marvola::resources
