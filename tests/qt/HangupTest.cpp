// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop game ended from outside. A child process (this test program
// again, running only the game) plays as the program does, on the offscreen
// platform with a state folder of the test's own, and is sent a signal while
// it waits in a dialog; the parent reads what it left behind.
#include "QtTestSupport.h"
#include "persist/SavedGame.h"
#include "shell/qt/NameEntryDialog.h"
#include "shell/qt/QtMain.h"
#include "sim/GameState.h"
#include "sim/Random.h"
#include "tests/HangupFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace marvola::qt {
namespace {

namespace fs = std::filesystem;
using testing::asDialog;
using testing::click;
using testing::Player;

constexpr const char* kChildVariable = "MARVOLA_TEST_DESKTOP_CHILD";
constexpr const char* kChildTest = "DesktopChild.Plays";
constexpr std::string_view kNotKept =
    "Marvola soll beendet werden, aber das Spiel konnte nicht gesichert werden. "
    "Marvola läuft weiter, damit Sie es speichern können.";

// --- The child: the game, played up to the point its scenario names. ---

// A line the parent waits for.
void mark(const std::string& line) {
    std::printf("@%s\n", line.c_str());
    std::fflush(stdout);
}

void newGame(Player& player) {
    player.then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 101); })
        .then("textInput",
              [](QWidget& w) {
                  auto& entry = static_cast<NameEntryDialog&>(w);
                  entry.edit()->selectAll();
                  QTest::keyClicks(entry.edit(), QStringLiteral("Marcus"));
                  click(w, QStringLiteral("OK"));
              })
        .then("ANFANG", [](QWidget& w) { testing::pressDefault(w); });
}

// fresh: the main window of a program just started. unsaved: a new game,
// waiting in the trade menu. saved: a new game saved into the working folder.
// unkept: as unsaved, then the box that tells of a failed keep. session: as
// unsaved, then the session manager's Quit. offer: the start after a hang-up.
// window: as unsaved, telling the main window's X window. stuck: as unsaved,
// then a loop that never again takes an event.
void script(Player& player, const std::string& scenario) {
    player.whenever("picture", [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); });
    if (scenario == "fresh") {
        player.then("MARVOLA", [](QWidget&) { mark("ready"); });
        return;
    }
    if (scenario == "offer") {
        player
            .then("question",
                  [](QWidget& w) {
                      mark("asked " + static_cast<QMessageBox&>(w).text().toStdString());
                      click(w, QStringLiteral("OK"));
                  })
            .then("MARVOLA",
                  [](QWidget& w) {
                      mark("shown " + testing::shownText(asDialog(w), 600).toStdString());
                      w.close();
                  })
            .then("question", [](QWidget& w) { click(w, QStringLiteral("OK")); });
        return;
    }
    newGame(player);
    if (scenario == "saved") {
        player.then("MARVOLA", [](QWidget& w) { testing::chooseMenu(asDialog(w), 104); })
            .then("fileChoice", [](QWidget& w) { static_cast<QDialog&>(w).accept(); })
            .then("MARVOLA", [](QWidget&) { mark("ready"); });
        return;
    }
    player.then("MARVOLA", [](QWidget& w) { testing::clickControl(asDialog(w), 401); });
    if (scenario == "session") {
        player.then("HANDEL", [](QWidget&) {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            mark("still running");
        });
        return;
    }
    if (scenario == "window") {
        player.then("HANDEL", [](QWidget&) {
            mark("window " + std::to_string(testing::windowNamed("MARVOLA")->winId()));
        });
        return;
    }
    if (scenario == "stuck") {
        player.then("HANDEL", [](QWidget&) {
            mark("ready");
            for (;;)
                pause();
        });
        return;
    }
    player.then("HANDEL", [](QWidget&) { mark("ready"); });
    if (scenario == "unkept")
        player
            .then("error",
                  [](QWidget& w) {
                      mark("told " + static_cast<QMessageBox&>(w).text().toStdString());
                      click(w, QStringLiteral("OK"));
                  })
            .then("HANDEL", [](QWidget&) { mark("playing"); });
}

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

class ChildGame final : public ::testing::Test {
  public:
    explicit ChildGame(std::string scenario) : scenario_(std::move(scenario)) {}
    void TestBody() override {
        Player player;
        script(player, scenario_);
        player.start();
        FixedClock clock;
        Random random(clock);
        random.seedFromClock();
        if (scenario_ == "crowded") {
            // All but three descriptors taken: too few for the signals' pipe
            // and the game's own files.
            std::vector<int> taken;
            for (int fd; (fd = dup(STDIN_FILENO)) >= 0;)
                taken.push_back(fd);
            for (int i = 0; i < 3 && !taken.empty(); ++i) {
                close(taken.back());
                taken.pop_back();
            }
            mark("status " + std::to_string(playDesktop(random)));
            return;
        }
        EXPECT_EQ(playDesktop(random), 0);
        EXPECT_TRUE(player.finished());
    }

  private:
    std::string scenario_;
};

// Only a child started by a test below has this test, so that no listing of
// the program shows it.
[[maybe_unused]] const bool kChildRegistered = [] {
    const char* scenario = std::getenv(kChildVariable);
    if (scenario == nullptr)
        return false;
    ::testing::RegisterTest(
        "DesktopChild", "Plays", nullptr, nullptr, __FILE__, __LINE__,
        [s = std::string(scenario)]() -> ::testing::Test* { return new ChildGame(s); });
    return true;
}();

// --- The parent: starts a child, waits for its marks, signals it. ---

using SteadyClock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(60);

// Where a child plays: on the offscreen platform, or on an X display; and
// under a limit on its address space (0: none).
struct Where {
    std::string display;
    rlim_t addressSpace = 0;
};

class Child {
  public:
    Child(const std::string& scenario, const fs::path& stateHome, const fs::path& workDir,
          const Where& where = {}) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with(kChildVariable) && !entry.starts_with("XDG_STATE_HOME=") &&
                !entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("DISPLAY=") &&
                !entry.starts_with("MARVOLA_TEST_QPA="))
                env.emplace_back(entry);
        }
        if (!where.display.empty()) {
            env.push_back("DISPLAY=" + where.display);
            env.push_back("MARVOLA_TEST_QPA=xcb");
        }
        env.push_back(std::string(kChildVariable) + "=" + scenario);
        env.push_back("XDG_STATE_HOME=" + stateHome.string());
        env.push_back(std::string("QT_QPA_PLATFORM=") +
                      (where.display.empty() ? "offscreen" : "xcb"));
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string self = "/proc/self/exe";
        std::string filter = std::string("--gtest_filter=") + kChildTest;
        char* argv[] = {self.data(), filter.data(), nullptr};
        const std::string dir = workDir.string();

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            // Only what is safe between fork and exec. The game's own
            // dispositions are what the test is about: none inherited, no core.
            dup2(out[1], STDOUT_FILENO);
            dup2(out[1], STDERR_FILENO);
            if (chdir(dir.c_str()) != 0)
                _exit(126);
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            if (where.addressSpace != 0) {
                const rlimit space{where.addressSpace, where.addressSpace};
                setrlimit(RLIMIT_AS, &space);
            }
            struct sigaction standard = {};
            standard.sa_handler = SIG_DFL;
            for (int s : {SIGHUP, SIGTERM, SIGQUIT, SIGINT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE})
                sigaction(s, &standard, nullptr);
            sigset_t none;
            sigemptyset(&none);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execve(self.c_str(), argv, envp.data());
            _exit(127);
        }
        close(out[1]);
        out_ = out[0];
        if (pid_ < 0)
            ADD_FAILURE() << "no child";
    }

    ~Child() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        if (out_ >= 0)
            close(out_);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Until the child writes the line "@line", ends or takes too long.
    bool awaitMark(std::string_view line) {
        const std::string wanted = "@" + std::string(line) + "\n";
        const auto deadline = SteadyClock::now() + kPatience;
        while (output_.find(wanted) == std::string::npos) {
            if (eof_ || SteadyClock::now() > deadline)
                return false;
            readFor(std::chrono::milliseconds(100));
        }
        return true;
    }

    // The rest of the first line "@prefix...", or nothing when the child ends
    // or takes too long.
    std::optional<std::string> awaitMarkStarting(std::string_view prefix) {
        const std::string wanted = "@" + std::string(prefix);
        const auto deadline = SteadyClock::now() + kPatience;
        for (;;) {
            if (const std::size_t at = output_.find(wanted); at != std::string::npos) {
                const std::size_t end = output_.find('\n', at);
                if (end != std::string::npos)
                    return output_.substr(at + wanted.size(), end - at - wanted.size());
            }
            if (eof_ || SteadyClock::now() > deadline)
                return std::nullopt;
            readFor(std::chrono::milliseconds(100));
        }
    }

    void send(int signal) const { kill(pid_, signal); }

    // The wait status, or nothing while the child still runs at the deadline.
    std::optional<int> awaitEnd(std::chrono::seconds patience = kPatience) {
        const auto deadline = SteadyClock::now() + patience;
        while (!status_ && pid_ > 0) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = status;
            else if (SteadyClock::now() > deadline)
                break;
            else
                readFor(std::chrono::milliseconds(20));
        }
        while (status_ && !eof_)
            readFor(std::chrono::milliseconds(100));
        return status_;
    }

    bool running() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_)
            status_ = status;
        return !status_;
    }

    const std::string& output() const { return output_; }

  private:
    void readFor(std::chrono::milliseconds wait) {
        pollfd p{out_, POLLIN, 0};
        if (eof_ || poll(&p, 1, static_cast<int>(wait.count())) <= 0)
            return;
        char buf[4096];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0)
            eof_ = true;
        else
            output_.append(buf, static_cast<std::size_t>(n));
    }

    pid_t pid_ = -1;
    int out_ = -1;
    bool eof_ = false;
    std::string output_;
    std::optional<int> status_;
};

std::string describe(const std::optional<int>& status) {
    if (!status)
        return "still running";
    if (WIFSIGNALED(*status))
        return "ended by signal " + std::to_string(WTERMSIG(*status));
    return "exited with " + std::to_string(WEXITSTATUS(*status));
}

class EndedFromOutside : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    fs::path root() const { return dir_.path().toStdString(); }
    fs::path stateHome() const { return root() / "state"; }
    fs::path kept() const { return test_support::keptHangupSave(stateHome()); }

    QTemporaryDir dir_;
};

struct SignalCase {
    const char* name;
    const char* scenario;
    int signal;
    bool keeps;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.name;
}

class BySignal : public EndedFromOutside, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(BySignal, KeepsAnUnsavedGameOnlyAndEndsAsTheSignalWould) {
    const SignalCase& c = GetParam();
    Child child(c.scenario, stateHome(), root());
    ASSERT_TRUE(child.awaitMark("ready")) << child.output();
    child.send(c.signal);
    const std::optional<int> status = child.awaitEnd();
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == c.signal)
        << describe(status) << "\n"
        << child.output();
    EXPECT_EQ(fs::exists(kept()), c.keeps);
    if (c.keeps) {
        GameState game;
        ASSERT_EQ(persist::loadGame(game, kept()), persist::LoadResult::Loaded);
        EXPECT_EQ(game.playerName, "Marcus");
    }
    if (std::string_view(c.scenario) == "saved") {
        EXPECT_TRUE(fs::exists(root() / "Marcus.sav"));
    }
}

const SignalCase kSignalCases[] = {
    {"UnsavedSIGTERM", "unsaved", SIGTERM, true}, {"UnsavedSIGHUP", "unsaved", SIGHUP, true},
    {"UnsavedSIGINT", "unsaved", SIGINT, true},   {"UnsavedSIGQUIT", "unsaved", SIGQUIT, true},
    {"UnsavedSIGUSR1", "unsaved", SIGUSR1, true}, {"UnsavedSIGUSR2", "unsaved", SIGUSR2, true},
    {"UnsavedSIGALRM", "unsaved", SIGALRM, true}, {"FreshSIGTERM", "fresh", SIGTERM, false},
    {"SavedSIGTERM", "saved", SIGTERM, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, BySignal, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

// A reader gone from the other end of a pipe ends nothing; a signal that ends
// the game after it still keeps it.
TEST_F(EndedFromOutside, SIGPIPEIsIgnored) {
    Child child("unsaved", stateHome(), root());
    ASSERT_TRUE(child.awaitMark("ready")) << child.output();
    child.send(SIGPIPE);
    EXPECT_FALSE(child.awaitEnd(std::chrono::seconds(2))) << child.output();
    child.send(SIGTERM);
    const std::optional<int> status = child.awaitEnd();
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM)
        << describe(status) << "\n"
        << child.output();
    EXPECT_TRUE(fs::exists(kept()));
}

// A loop that never takes the signal again (caught in a wait without end) is
// not waited for: the program ends as the signal would have, within seconds,
// and says so.
TEST_F(EndedFromOutside, ASignalNoLoopTakesStillEndsTheProgram) {
    Child child("stuck", stateHome(), root());
    ASSERT_TRUE(child.awaitMark("ready")) << child.output();
    child.send(SIGTERM);
    const std::optional<int> status = child.awaitEnd(std::chrono::seconds(30));
    ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM)
        << describe(status) << "\n"
        << child.output();
    EXPECT_NE(child.output().find(
                  "marvola: Das Spiel antwortet nicht auf das Signal und endet ohne zu sichern.\n"),
              std::string::npos)
        << child.output();
}

// Too few descriptors for the signals' pipe: the game does not start
// unprotected, and says why.
TEST_F(EndedFromOutside, TooFewOpenFilesAreToldAndTheGameDoesNotStart) {
    Child child("crowded", stateHome(), root());
    const std::optional<int> status = child.awaitEnd();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << describe(status) << "\n"
        << child.output();
    EXPECT_NE(child.output().find("marvola: Zu wenige offene Dateien erlaubt (ulimit -n "),
              std::string::npos)
        << child.output();
    EXPECT_NE(child.output().find("@status 2\n"), std::string::npos) << child.output();
}

// Ending would lose the game: the program stays, says so, and play goes on.
TEST_F(EndedFromOutside, AGameThatCannotBeKeptIsNotDropped) {
    QFile blocker(QString::fromStdString((root() / "blocker").string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Nor the working folder: one removed under the running program takes no file.
    const fs::path gone = root() / "gone";
    fs::create_directory(gone);
    Child child("unkept", root() / "blocker" / "state", gone);
    ASSERT_TRUE(child.awaitMark("ready")) << child.output();
    fs::remove(gone);
    child.send(SIGTERM);
    ASSERT_TRUE(child.awaitMark("playing")) << child.output();
    EXPECT_NE(child.output().find("@told " + std::string(kNotKept)), std::string::npos)
        << child.output();
    EXPECT_TRUE(child.running());
}

TEST_F(EndedFromOutside, TheSessionEndingKeepsTheGameAndEndsNormally) {
    Child child("session", stateHome(), root());
    const std::optional<int> status = child.awaitEnd();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << describe(status) << "\n"
        << child.output();
    EXPECT_EQ(child.output().find("@still running"), std::string::npos) << child.output();
    EXPECT_TRUE(fs::exists(kept()));
}

TEST_F(EndedFromOutside, TheKeptGameIsOfferedAtTheNextStart) {
    {
        Child first("unsaved", stateHome(), root());
        ASSERT_TRUE(first.awaitMark("ready")) << first.output();
        first.send(SIGTERM);
        ASSERT_TRUE(first.awaitEnd()) << first.output();
    }
    ASSERT_TRUE(fs::exists(kept()));
    Child next("offer", stateHome(), root());
    const std::optional<int> status = next.awaitEnd();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
        << describe(status) << "\n"
        << next.output();
    EXPECT_NE(next.output().find("@asked Ein nicht gespeichertes Spiel von Marcus (202 v.Chr) "
                                 "wurde gesichert. Soll es fortgesetzt werden?\n"),
              std::string::npos)
        << next.output();
    const std::size_t shown = next.output().find("@shown ");
    ASSERT_NE(shown, std::string::npos) << next.output();
    EXPECT_NE(next.output().find("Marcus", shown), std::string::npos) << next.output();
    EXPECT_FALSE(fs::exists(kept()));
    EXPECT_TRUE(fs::exists(stateHome() / "marvola" / "autosave" / "Marcus 202 v.Chr.sav"));
}

// --- On an X display of the test's own, where Xvfb is installed. ---

bool installed(const char* program) {
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An X server for one test; display() is empty when it did not start.
class XServer {
  public:
    XServer() {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        std::string fd = std::to_string(ready[1]);
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "1024x768x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        std::string number;
        pollfd p{ready[0], POLLIN, 0};
        char ch = 0;
        while (pid_ > 0 && poll(&p, 1, 10000) > 0 && read(ready[0], &ch, 1) == 1 && ch != '\n')
            number += ch;
        close(ready[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~XServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

class OnADisplay : public EndedFromOutside {
  protected:
    void SetUp() override {
        EndedFromOutside::SetUp();
        if (!installed("Xvfb"))
            GTEST_SKIP() << "Xvfb is not installed";
        server_ = std::make_unique<XServer>();
        ASSERT_FALSE(server_->display().empty()) << "Xvfb did not start";
    }
    Where display(rlim_t addressSpace = 0) const { return {server_->display(), addressSpace}; }

    std::unique_ptr<XServer> server_;
};

// Another X client destroys the main window (XDestroyWindow, as xdotool's
// windowclose does): the game cannot go on, so it is kept as on SIGTERM, and
// the program says why it ends.
TEST_F(OnADisplay, AMainWindowDestroyedByAnotherProgramKeepsTheGame) {
    if (!installed("xdotool"))
        GTEST_SKIP() << "xdotool is not installed";
    Child child("window", stateHome(), root(), display());
    const std::optional<std::string> window = child.awaitMarkStarting("window ");
    ASSERT_TRUE(window) << child.output();
    const std::string command =
        "DISPLAY=" + server_->display() + " xdotool windowclose " + *window + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::optional<int> status = child.awaitEnd(std::chrono::seconds(30));
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 1)
        << describe(status) << "\n"
        << child.output();
    EXPECT_NE(child.output().find("marvola: Ein anderes Programm hat ein Fenster des Spiels "
                                  "zerstört; das Spiel endet.\n"),
              std::string::npos)
        << child.output();
    GameState game;
    ASSERT_EQ(persist::loadGame(game, kept()), persist::LoadResult::Loaded);
    EXPECT_EQ(game.playerName, "Marcus");
}

// Under a limit on memory Qt may not start its threads (the accessibility
// bridge waits for its bus without end then): at every limit the program
// either ends by itself or shows its window and ends on SIGTERM, never hangs.
TEST_F(OnADisplay, UnderATightMemoryLimitTheGameEndsOrAnswersSIGTERM) {
    std::vector<std::unique_ptr<Child>> children;
    std::vector<rlim_t> limits;
    // Closer together where Qt's threads stop starting on this machine.
    for (rlim_t mb = 90; mb <= 270; mb += mb < 150 ? 4 : 30) {
        limits.push_back(mb);
        children.push_back(std::make_unique<Child>("fresh", stateHome() / std::to_string(mb),
                                                   root(), display(mb << 20)));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        Child& child = *children[i];
        SCOPED_TRACE("ulimit -v " + std::to_string(limits[i] << 10));
        if (!child.awaitMark("ready") && !child.awaitEnd(std::chrono::seconds(15))) {
            ADD_FAILURE() << "neither ended nor showed its window:\n" << child.output();
        }
        if (child.running())
            child.send(SIGTERM);
        EXPECT_TRUE(child.awaitEnd(std::chrono::seconds(15))) << child.output();
    }
}

} // namespace
} // namespace marvola::qt
