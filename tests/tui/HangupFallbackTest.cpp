// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameInTmux.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace marvola::tui::testing {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game that must end where its state folder takes nothing: the game is
// kept in the next place that does, and the shell's lines say where, or that
// it could not be kept.
class HangupFallback : public GameInTmux {
  protected:
    // limit: a shell command for the game's process alone.
    void startUnderScript(const std::string& limit) {
        std::ofstream(dir_ / "run.sh") << "cd " << shellWord(dir_.string()) << " || exit 1\n"
                                       << "sh -c 'echo $$ > pid.part && mv pid.part pid; " << limit
                                       << "; exec \"$@\"' sh " << gameCommand() << "\n"
                                       << "exec sleep 600\n";
        ASSERT_NO_FATAL_FAILURE(
            start("xterm-256color", "sh " + shellWord((dir_ / "run.sh").string())));
        session_->keys({"Escape"});
        expectMainWindow();
        newGameByKeyboard();
        expectScreen({"Römer Marcus", "202 v.Chr "});
    }
    void end() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(dir_ / "pid") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        ASSERT_EQ(::kill(static_cast<pid_t>(std::stoi(contents(dir_ / "pid"))), SIGTERM), 0);
    }
    std::vector<fs::path> keptInTheWorkingFolder() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().extension() == ".sav")
                files.push_back(e.path());
        return files;
    }
};

TEST_F(HangupFallback, WithoutAStateFolderTheWorkingFolderKeepsItAndTheShellSaysWhere) {
    std::ofstream(stateHome()) << "a file where the state folder would be";
    ASSERT_NO_FATAL_FAILURE(startUnderScript("true"));
    ASSERT_NO_FATAL_FAILURE(end());
    // The path is long and runs on in the next line.
    expectScreen(
        {"marvola: Das nicht gespeicherte Spiel wurde in „" + dir_.string().substr(0, 20)});
    const std::vector<fs::path> kept = keptInTheWorkingFolder();
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(kept[0].filename().string().rfind("hangup-", 0), 0U);
    EXPECT_NE(contents(kept[0]).find("Marcus"), std::string::npos);
}

TEST_F(HangupFallback, AFileSizeLimitKeepsItNowhereAndTheShellSaysSo) {
    ASSERT_NO_FATAL_FAILURE(startUnderScript("ulimit -c 0; ulimit -f 0"));
    ASSERT_NO_FATAL_FAILURE(end());
    expectScreen({"marvola: Das nicht gespeicherte Spiel konnte nicht gesichert werden."});
    EXPECT_TRUE(keptInTheWorkingFolder().empty());
}

} // namespace
} // namespace marvola::tui::testing
