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

class Child {
  public:
    Child(const std::string& scenario, const fs::path& stateHome, const fs::path& workDir) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view entry(*e);
            if (!entry.starts_with(kChildVariable) && !entry.starts_with("XDG_STATE_HOME=") &&
                !entry.starts_with("QT_QPA_PLATFORM="))
                env.emplace_back(entry);
        }
        env.push_back(std::string(kChildVariable) + "=" + scenario);
        env.push_back("XDG_STATE_HOME=" + stateHome.string());
        env.push_back("QT_QPA_PLATFORM=offscreen");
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
            struct sigaction standard = {};
            standard.sa_handler = SIG_DFL;
            for (int s : {SIGHUP, SIGTERM, SIGQUIT, SIGINT})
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
    {"FreshSIGTERM", "fresh", SIGTERM, false},    {"SavedSIGTERM", "saved", SIGTERM, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, BySignal, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                             return std::string(info.param.name);
                         });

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

} // namespace
} // namespace marvola::qt
