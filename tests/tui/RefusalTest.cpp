// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string contents(const std::filesystem::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Where the terminal game cannot run it says why on one line and ends with 2,
// before a byte of screen set-up reaches the standard output. Keys from a file
// or a pipe are refused too: once they ended, the game could not be kept.
TEST(Refusal, ATerminalTheGameCannotUseIsRefusedWithOneLine) {
    struct Case {
        std::string env;
        std::string why;
        std::string streams = "</dev/null >OUT";
    };
    const Case cases[] = {
        {"-u TERM", "TERM ist nicht gesetzt"},
        {"TERM=", "TERM ist nicht gesetzt"},
        {"TERM=dumb", "TERM=dumb kann den Cursor nicht setzen"},
        {"TERM=no-such-terminal", "TERM=no-such-terminal ist unbekannt"},
        {"TERM=xterm-256color", "die Standardausgabe ist kein Terminal"},
        {"TERM=xterm-256color", "die Standardausgabe ist geschlossen", "</dev/null >&-"},
        {"TERM=xterm-256color", "die Standardeingabe ist geschlossen", "<&- >OUT"},
        {"-u TERM", "die Standardeingabe ist geschlossen", "<&- >OUT"},
    };
    const auto dir =
        std::filesystem::temp_directory_path() / ("marvola-refusal-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env + " " + c.streams);
        std::filesystem::remove(dir / "out");
        std::string streams = c.streams;
        if (const auto at = streams.find("OUT"); at != std::string::npos)
            streams.replace(at, 3, "'" + (dir / "out").string() + "'");
        const std::string command = "env " + c.env + " XDG_STATE_HOME='" + dir.string() +
                                    "' '" MARVOLA_BINARY "' --tui " + streams + " 2>'" +
                                    (dir / "err").string() + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(contents(dir / "err"),
                  "marvola: Das Spiel im Terminal braucht ein Terminal: " + c.why + ".\n");
        EXPECT_EQ(contents(dir / "out"), "");
    }
    std::filesystem::remove_all(dir);
}

// The program started with no more than the standard streams open (none of
// the test runner's) under a limit on open files; its exit status.
int runWithFileLimit(rlim_t limit, const std::filesystem::path& out,
                     const std::filesystem::path& err) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0)
            _exit(126);
        close_range(3, ~0U, 0);
        const rlimit files{limit, limit};
        setrlimit(RLIMIT_NOFILE, &files);
        char term[] = "TERM=xterm-256color";
        char* envp[] = {term, nullptr};
        char* argv[] = {const_cast<char*>(MARVOLA_BINARY), const_cast<char*>("--tui"), nullptr};
        execve(MARVOLA_BINARY, argv, envp);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

// Too few files allowed open for the signals' pipe and the game's own files:
// said as that, not as a terminal that cannot be used, and the game does not
// start unprotected.
TEST(Refusal, TooFewOpenFilesAreToldAsThat) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("marvola-nofile-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers probe memory through a pipe of their own, which four
    // descriptors leave no room for: they would report a fault of theirs.
    const std::vector<rlim_t> limits{9};
#else
    const std::vector<rlim_t> limits{4, 9};
#endif
    for (const rlim_t limit : limits) {
        SCOPED_TRACE(limit);
        const int status = runWithFileLimit(limit, dir / "out", dir / "err");
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(contents(dir / "err"),
                  "marvola: Zu wenige offene Dateien erlaubt (ulimit -n " + std::to_string(limit) +
                      "): das Spiel könnte sich bei einem Signal nicht sichern und beginnt "
                      "nicht.\n");
        EXPECT_EQ(contents(dir / "out"), "");
    }
    std::filesystem::remove_all(dir);
}

} // namespace
