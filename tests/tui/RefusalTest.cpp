#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where the terminal game cannot run it says why on one line and ends with 2,
// before a byte of screen set-up reaches the standard output.
TEST(Refusal, ATerminalTheGameCannotUseIsRefusedWithOneLine) {
    struct Case {
        std::string env;
        std::string why;
    };
    const Case cases[] = {
        {"-u TERM", "TERM is not set"},
        {"TERM=", "TERM is not set"},
        {"TERM=dumb", "TERM=dumb cannot place the cursor"},
        {"TERM=no-such-terminal", "TERM=no-such-terminal is unknown"},
        {"TERM=xterm-256color", "standard output is not a terminal"},
    };
    const auto dir =
        std::filesystem::temp_directory_path() / ("marvola-refusal-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        const std::string command = "env " + c.env + " XDG_STATE_HOME='" + dir.string() +
                                    "' '" MARVOLA_BINARY "' --tui </dev/null >'" +
                                    (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(contents(dir / "err"), "marvola: --tui needs a terminal: " + c.why + "\n");
        EXPECT_EQ(contents(dir / "out"), "");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
