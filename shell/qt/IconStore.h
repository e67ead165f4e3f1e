// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QString>
#include <string_view>

namespace marvola::qt {

// The path of the drawing of an icon resource ("Adler1" -> .../icons/Adler1.svg),
// or an empty string when the program has no icon of that name.
QString iconFile(std::string_view name);

// The program's own icon, for the main window and the desktop.
QIcon applicationIcon();

} // namespace marvola::qt
