// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string_view>

namespace marvola {

// Whether a desktop window could open, judged from the environment alone so
// that choosing a front end loads no toolkit. A local X display ":N" needs its
// socket /tmp/.X11-unix/XN; a remote one ("host:N", forwarded over ssh) is
// taken on trust. A Wayland display names a socket in XDG_RUNTIME_DIR, or is
// an absolute path itself.
bool x11DisplayReachable(std::string_view display);
bool waylandDisplayReachable(std::string_view display, std::string_view runtimeDir);

// DISPLAY or WAYLAND_DISPLAY is set and reachable.
bool displayReachable();

} // namespace marvola
