#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    std::string output;
    int status;
};

Outcome run(const std::string& command) {
    Outcome outcome{{}, -1};
    FILE* pipe = ::popen((command + " 2>&1 </dev/null").c_str(), "r");
    if (pipe == nullptr)
        return outcome;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr)
        outcome.output += chunk.data();
    const int status = ::pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// --gui hands over to the desktop program, whose one line and exit status the
// player sees; in a build without it marvola says so itself.
TEST(FrontEndChoice, GuiWithoutADisplayEndsWithOneLine) {
    const Outcome outcome = run("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" +
                                std::string(MARVOLA_BINARY) + "' --gui");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(
        outcome.output ==
            "marvola: no display: neither DISPLAY nor WAYLAND_DISPLAY is set (try --tui)\n" ||
        outcome.output == "marvola: the desktop front end is not installed; try --tui\n")
        << outcome.output;
}

} // namespace
