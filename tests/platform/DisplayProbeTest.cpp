// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/platform/DisplayProbe.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sets the display variables for one case and puts the player's back after it.
class DisplayEnvironment : public ::testing::Test {
  protected:
    // SetUp fills saved_ in this order and TearDown pairs the two by index.
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};

    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // nullopt records a variable that was not set, which differs from one set to an empty
            // string; TearDown restores either state as it was.
            saved_.push_back(value == nullptr ? std::nullopt : std::optional<std::string>(value));
        }
        // The process id keeps test processes running at the same time out of each other's folder.
        runtime_ = fs::temp_directory_path() / ("marvola-probe-" + std::to_string(::getpid()));
        fs::create_directories(runtime_);
        // A plain file stands where the socket would be, so the cases naming wayland-1 need no
        // running compositor.
        std::ofstream(runtime_ / "wayland-1").put('\n');
    }

    void TearDown() override {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
        fs::remove_all(runtime_);
    }

    // An empty string unsets the variable, so the empty columns in the table of cases mean "not
    // set", not "set to nothing".
    static void set(const char* name, const std::string& value) {
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }

    std::vector<std::optional<std::string>> saved_;
    fs::path runtime_;
};

// The first local X display that has no socket on this machine.
std::string missingX11Display() {
    // Counts up from :90 until no socket file bears the number, so the cases expecting an
    // unreachable X display hold even where X servers are running.
    for (int n = 90;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)))
            return ":" + std::to_string(n);
}

TEST_F(DisplayEnvironment, ChoosesTheDesktopOnlyForANamedReachableDisplay) {
    const std::string runtime = runtime_.string();
    const std::string missingX = missingX11Display();
    struct Case {
        std::string x11, wayland, runtimeDir;
        bool reachable;
    };
    // The remote X display counts as reachable by its name alone, while a local one needs its
    // socket. An absolute WAYLAND_DISPLAY works without a runtime folder, a relative one does not.
    // In the last case the Wayland display is enough although the X display is missing.
    const Case cases[] = {
        {"", "", runtime, false},
        {missingX, "", runtime, false},
        {missingX + ".0", "", runtime, false},
        {":", "", runtime, false},
        {":../../etc/passwd", "", runtime, false},
        {"remote.example:10.0", "", "", true},
        {"", "wayland-1", runtime, true},
        {"", "wayland-2", runtime, false},
        {"", "wayland-1", "", false},
        {"", runtime + "/wayland-1", "", true},
        {"", runtime + "/wayland-2", runtime, false},
        {missingX, "wayland-1", runtime, true},
    };
    for (const Case& c : cases) {
        set("DISPLAY", c.x11);
        set("WAYLAND_DISPLAY", c.wayland);
        set("XDG_RUNTIME_DIR", c.runtimeDir);
        // The cases share one loop, so the message prints the three variables to tell which one
        // failed.
        EXPECT_EQ(marvola::displayReachable(), c.reachable)
            << "DISPLAY=" << c.x11 << " WAYLAND_DISPLAY=" << c.wayland
            << " XDG_RUNTIME_DIR=" << c.runtimeDir;
    }
}

} // namespace
