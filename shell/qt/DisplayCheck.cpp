#include "shell/qt/DisplayCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdlib>
#include <string_view>

namespace marvola::qt {

namespace {

std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// A local display ":N" has its socket in /tmp/.X11-unix; a remote one
// ("host:N", forwarded over ssh) is taken on trust.
bool x11Reachable(std::string_view display) {
    if (display.empty())
        return false;
    if (display.front() != ':')
        return true;
    std::string_view number = display.substr(1);
    number = number.substr(0, number.find('.'));
    if (number.empty())
        return false;
    return QFileInfo::exists(
        QStringLiteral("/tmp/.X11-unix/X") +
        QString::fromUtf8(number.data(), static_cast<qsizetype>(number.size())));
}

bool waylandReachable(std::string_view display) {
    if (display.empty())
        return false;
    const QString name = QString::fromUtf8(display.data(), static_cast<qsizetype>(display.size()));
    const std::string_view runtime = env("XDG_RUNTIME_DIR");
    const QString socket =
        name.startsWith(QLatin1Char('/'))
            ? name
            : QString::fromUtf8(runtime.data(), static_cast<qsizetype>(runtime.size())) +
                  QLatin1Char('/') + name;
    if (!QFileInfo::exists(socket))
        return false;
    // Without the toolkit's Wayland plugin the display is of no use.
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
    if (x11Reachable(x11) || waylandReachable(wayland))
        return true;
    if (x11.empty() && wayland.empty())
        why = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set (try --tui)";
    else
        why =
            "cannot reach the display " + std::string(x11.empty() ? wayland : x11) + " (try --tui)";
    return false;
}

} // namespace marvola::qt
