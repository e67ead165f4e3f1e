// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/DisplayProbe.h"

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace marvola {

namespace {

// Judges from environment variables and the file system whether a display could be opened, without
// connecting to it. X11 is tried first and Wayland only if that fails; an unset variable counts
// the same as an empty one, which is unreachable.
std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

bool exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

bool x11DisplayReachable(std::string_view display) {
    if (display.empty())
        return false;
    if (display.front() != ':')
        return true;
    // Drops the colon and the screen number: ":0.1" leaves "0" and looks for X0. A slash is
    // refused because the number becomes part of a path.
    std::string_view number = display.substr(1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.find('/') != std::string_view::npos)
        return false;
    return exists("/tmp/.X11-unix/X" + std::string(number));
}

bool waylandDisplayReachable(std::string_view display, std::string_view runtimeDir) {
    if (display.empty())
        return false;
    if (display.front() == '/')
        return exists(std::string(display));
    if (runtimeDir.empty())
        return false;
    return exists(std::string(runtimeDir) + "/" + std::string(display));
}

bool displayReachable() {
    return x11DisplayReachable(env("DISPLAY")) ||
           waylandDisplayReachable(env("WAYLAND_DISPLAY"), env("XDG_RUNTIME_DIR"));
}

} // namespace marvola
