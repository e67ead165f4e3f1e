// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/DialogServices.h"
#include "ui/DialogWindow.h"

#include <functional>
#include <string>
#include <string_view>

namespace marvola::resources {

// What every front end says of a dialog whose template is missing.
std::string missingTemplateText(std::string_view name);

// Opens the dialog in a window made from the template it names and hands that
// window to show, which draws it and feeds it the player's input until it
// ends. A missing template is told in the error box and counts as closed.
int runFromTemplate(ui::DialogServices& services, ui::Dialog& dialog,
                    const std::function<void(ui::DialogWindow&)>& show);

} // namespace marvola::resources
