// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt/DisplayCheck.h"

#include "shell/platform/DisplayProbe.h"
#include "ui/Translate.h"

#include <QDir>
#include <QLibraryInfo>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace marvola::qt {

namespace {

// Decides from environment variables, display probes and the plugin folder whether the Qt front
// end can start. A platform chosen by the user is accepted without a probe; otherwise X is tried
// first, then Wayland, and why is written only when the answer is false.
std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    // A string_view must not be built from null, so an unset variable reads the same as an empty
    // one.
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// Without the toolkit's Wayland plugin a Wayland display is of no use.
bool waylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}

} // namespace

bool displayAvailable(std::string& why) {
    if (!env("QT_QPA_PLATFORM").empty())
        return true;
    const std::string_view x11 = env("DISPLAY");
    const std::string_view wayland = env("WAYLAND_DISPLAY");
    if (x11DisplayReachable(x11) ||
        (waylandDisplayReachable(wayland, env("XDG_RUNTIME_DIR")) && waylandPluginInstalled()))
        return true;
    // When both displays are set and neither can be used, the message names the X one.
    if (x11.empty() && wayland.empty())
        why = N_("keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt (versuchen Sie "
                 "--tui)");
    else
        why = ui::fillPlaceholders(
            N_("die Anzeige {} ist nicht erreichbar (versuchen Sie --tui)"),
            std::vector<std::string>{std::string(x11.empty() ? wayland : x11)}.data(), 1);
    return false;
}

} // namespace marvola::qt
