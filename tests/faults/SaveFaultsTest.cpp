// SPDX-License-Identifier: GPL-3.0-or-later
// Saving where the disk says no: the previous save stays intact and loadable,
// no stray temporary file is left, and the game tells the player.
#include "persist/AtomicFile.h"
#include "persist/Messages.h"
#include "persist/SavedGame.h"
#include "tests/faults/FaultFixtures.h"
#include "tests/script/ScriptRun.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marvola::faults {
namespace {

using persist::SaveResult;

// Lists hidden entries and subfolders too, because directory_iterator leaves out only "." and
// "..". A forgotten temporary file whose name starts with a dot therefore shows up in every
// comparison made with this list.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // The iteration order of a folder is unspecified, so without sorting the comparisons with
    // fixed lists could fail by chance.
    std::sort(names.begin(), names.end());
    return names;
}

// Fills the file system the file lies on until it has no room left.
void fillUp(const fs::path& filler) {
    // The filler stays on the disk after the descriptor is closed. The space is free again only
    // once the caller removes the file.
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    // A short write still returns a positive count, so the loop goes on until a write stores
    // nothing at all.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // A refused block does not prove that no smaller piece would fit, so single bytes take what is
    // left.
    const std::string byte(1, 'x');
    while (::write(fd, byte.data(), 1) > 0) {
    }
    // Checked before the close, which could overwrite errno. Any other value would mean that the
    // writing stopped for a reason other than a full disk.
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
}

TEST(SaveFaults, AFolderThatCannotBeWrittenKeepsThePreviousSave) {
    TempFolder tmp;
    const fs::path folder = tmp / "locked";
    if (::geteuid() == 0) {
        // Permissions do not stop root; a read-only file system does.
        if (!tmp.mountSmall(folder, 64))
            GTEST_SKIP() << "cannot mount a tmpfs here (no CAP_SYS_ADMIN); not-writable folder "
                            "untested";
        // The first save has to happen while the folder is still writable. It is the previous save
        // that the later checks look for.
        ASSERT_EQ(persist::saveGame(estateA(), folder / "rom.sav"), SaveResult::Saved);
        ASSERT_TRUE(tmp.remountReadOnly(folder));
    } else {
        fs::create_directories(folder);
        ASSERT_EQ(persist::saveGame(estateA(), folder / "rom.sav"), SaveResult::Saved);
        // Read and execute stay, so the folder can still be listed and the save in it opened. Only
        // creating, renaming and removing entries is denied.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    // Without root only the folder is locked, not rom.sav itself, so a saver that wrote straight
    // into the old file could get through here. The second call covers a name that does not exist
    // yet.
    EXPECT_EQ(persist::saveGame(estateB(), folder / "rom.sav"), SaveResult::Failed);
    EXPECT_EQ(persist::saveGame(estateB(), folder / "neu.sav"), SaveResult::Failed);
    EXPECT_EQ(loadedAs(folder / "rom.sav"), persist::encodeSavedGame(estateA()));
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"rom.sav"});
    // Without write permission on the folder an ordinary user could not delete rom.sav from it.
    // The error code keeps a refusal on the read-only file system from throwing.
    std::error_code ec; // read-only as root: nothing to give back
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
}

TEST(SaveFaults, APathThroughAFileFailsAndLeavesTheFile) {
    TempFolder tmp;
    ASSERT_EQ(persist::saveGame(estateA(), tmp / "rom.sav"), SaveResult::Saved);
    const std::string before = readBytes(tmp / "rom.sav");
    // Three shapes of the same mistake: the save as the parent folder, a trailing slash that
    // leaves the file name empty, and a parent two levels deep that does not exist.
    for (const char* name : {"rom.sav/neu.sav", "rom.sav/", "rom.sav/a/b.sav"})
        EXPECT_EQ(persist::saveGame(estateB(), tmp / name), SaveResult::Failed) << name;
    EXPECT_EQ(readBytes(tmp / "rom.sav"), before);
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"rom.sav"});
}

TEST(SaveFaults, AFullFileSystemKeepsThePreviousSave) {
    TempFolder tmp;
    const fs::path small = tmp / "small";
    if (!tmp.mountSmall(small, 64))
        GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (needs root or CAP_SYS_ADMIN); "
                        "full file system untested";
    ASSERT_EQ(persist::saveGame(estateA(), small / "rom.sav"), SaveResult::Saved);
    // The order matters: the previous save must be on the small file system before the filler
    // takes the rest of it.
    fillUp(small / "filler");
    EXPECT_EQ(persist::saveGame(estateB(), small / "rom.sav"), SaveResult::Failed);
    EXPECT_EQ(loadedAs(small / "rom.sav"), persist::encodeSavedGame(estateA()));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(namesIn(small), (std::vector<std::string>{"filler", "rom.sav"}));
    // Room again: saving works again.
    fs::remove(small / "filler");
    EXPECT_EQ(persist::saveGame(estateB(), small / "rom.sav"), SaveResult::Saved);
    EXPECT_EQ(loadedAs(small / "rom.sav"), persist::encodeSavedGame(estateB()));
}

// A child saves two estates in turn as fast as it can and is killed at a
// random moment: the file is then always one of the two, complete.
TEST(SaveFaults, AProcessKilledWhileSavingLeavesACompleteSave) {
    TempFolder tmp;
    const fs::path path = tmp / "rom.sav";
    const std::string a = persist::encodeSavedGame(estateA());
    const std::string b = persist::encodeSavedGame(estateB());
    // The delay may be 0, so the first child can die before it has saved anything. This save gives
    // that round a complete file to find.
    ASSERT_EQ(persist::saveGame(estateA(), path), SaveResult::Saved);
    // The fixed seed repeats the same delays on each run, but how far the child gets in that time
    // still depends on the scheduler.
    std::mt19937 random(20240);
    std::uniform_int_distribution<int> delayUs(0, 20000);
    for (int round = 0; round < 50; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves the loop below, so it cannot run on into the parent's checks
            // or clean up the shared folder.
            const GameState states[2] = {estateA(), estateB()};
            for (unsigned i = 0;; ++i)
                persist::saveGame(states[i % 2], path);
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        // Waiting ensures that the child is gone before the file is read. The status then shows
        // that the signal ended it and that it did not exit by itself.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = loadedAs(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": the save is damaged";
    }
    // A saver killed between naming its finished temporary file and renaming it
    // leaves that file behind, never a half target; the next save clears them.
    for (const auto& name : namesIn(tmp.path()))
        EXPECT_TRUE(name == "rom.sav" || name.ends_with(".tmp")) << name;
    ASSERT_EQ(persist::saveGame(estateB(), path), SaveResult::Saved);
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"rom.sav"});
}

// The number of a process that has ended, and one that still runs, both ours.
struct Savers {
    pid_t dead = -1;
    pid_t alive = -1;
    Savers() {
        // The ended child is waited for, because until then it would remain as a zombie and its
        // number would still belong to an existing process.
        dead = ::fork();
        if (dead == 0)
            ::_exit(0);
        ::waitpid(dead, nullptr, 0);
        alive = ::fork();
        if (alive == 0) {
            ::pause();
            ::_exit(0);
        }
    }
    ~Savers() {
        ::kill(alive, SIGKILL);
        ::waitpid(alive, nullptr, 0);
    }
    // A copy would kill and wait for the same child a second time.
    Savers(const Savers&) = delete;
    Savers& operator=(const Savers&) = delete;
};

TEST(SaveFaults, TheNextSaveRemovesOnlyTheTemporaryFilesOfEndedSavers) {
    TempFolder tmp;
    // Has to live until the save is done, since its destructor ends the process that the running
    // saver's file name refers to.
    const Savers savers;
    const std::string dead = std::to_string(savers.dead);
    const std::string alive = std::to_string(savers.alive);
    const std::string staleName = ".marvola-" + dead + "-0.tmp";
    writeBytes(tmp / staleName, "half");
    writeBytes(tmp / (".marvola-" + dead + "-17.tmp"), "half");
    // Everything else stays: a running saver's file, names that only look like
    // ours, and what is no regular file.
    const std::vector<std::string> kept = {".marvola-" + alive + "-0.tmp",
                                           "marvola-" + dead + "-0.tmp",
                                           ".marvola-" + dead + "-0.tmp.bak",
                                           ".marvola-" + dead + ".tmp",
                                           ".marvola-" + dead + "-x.tmp",
                                           ".marvola-0-1.tmp",
                                           ".marvola--1-1.tmp",
                                           ".marvola-0" + dead + "-1.tmp"};
    // If the ended process were 1234, the last name would hold 01234: the same number, but not as
    // a process number is written. The names with 0 and -1 matter because kill does not take these
    // as single processes but as the caller's group and as all processes it may signal.
    for (const auto& name : kept)
        writeBytes(tmp / name, "other");
    // This folder and the link after it bear well-formed names of the ended saver, so only their
    // type can spare them. The link points to a regular file, so a check that followed it would
    // take it for one.
    fs::create_directory(tmp / (".marvola-" + dead + "-1.tmp"));
    fs::create_symlink(tmp / staleName, tmp / (".marvola-" + dead + "-2.tmp"));

    ASSERT_EQ(persist::saveGame(estateA(), tmp / "rom.sav"), SaveResult::Saved);
    // Eight kept names, the new save, the folder and the link make eleven entries; the two files
    // holding "half" must be gone. The link is still listed although its target was removed.
    std::vector<std::string> expected = kept;
    expected.push_back("rom.sav");
    expected.push_back(".marvola-" + dead + "-1.tmp");
    expected.push_back(".marvola-" + dead + "-2.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(namesIn(tmp.path()), expected);
    for (const auto& name : kept)
        EXPECT_EQ(readBytes(tmp / name), "other") << name;
}

// Beyond a file-size limit the kernel would end the process with SIGXFSZ;
// the save must fail like on a full disk instead, and the game go on.
TEST(SaveFaults, AFileSizeLimitFailsTheSaveAndTheGameGoesOn) {
    using namespace marvola::testing;
    TempFolder tmp;
    ASSERT_EQ(persist::saveGame(estateA(), tmp / "rom.sav"), SaveResult::Saved);
    // Runs in a child because the limit holds for the whole process, and an ordinary user cannot
    // raise a lowered hard limit again.
    const std::optional<std::string> outcome = inChild([&] {
        const rlimit limit{16, 16}; // less than any saved game
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return std::string("no limit");
        // Both kinds of temporary file are tried on the existing save, so two refusals give
        // "failed failed " with the trailing space that the expected text repeats.
        std::string answer;
        for (const auto kind :
             {persist::Temporary::UnnamedWherePossible, persist::Temporary::Named})
            answer += persist::writeFileAtomically(tmp / "rom.sav",
                                                   persist::encodeSavedGame(estateB()), kind)
                          ? "saved "
                          : "failed ";
        const ScriptRun run(newGame("Gaius") +
                            std::vector<std::string>{"click 104",
                                                     "type 100 " + (tmp / "neu.sav").string(),
                                                     "click 1", "click 1", "state"});
        const nlohmann::json box = run.window("ERRORBOX");
        // Only a string comes back from the child, so the box text and the dirty flag are packed
        // into it. The suffix appears only if the failed save cleared the flag, and then the exact
        // comparison fails.
        return answer + (box.is_null() ? std::string("no box") : textOf(box, 0)) +
               (run.state()["gameDirty"] ? "" : ", counted as saved");
    });
    ASSERT_TRUE(outcome.has_value()) << "the saver died";
    EXPECT_EQ(*outcome, "failed failed " + std::string(persist::kSaveFailedMessage) + "\r\n„" +
                            (tmp / "neu.sav").string() + "“: Die Datei wäre größer als erlaubt");
    EXPECT_EQ(loadedAs(tmp / "rom.sav"), persist::encodeSavedGame(estateA()));
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"rom.sav"});
}

TEST(SaveFaults, TheGameSaysSoWhenASaveFails) {
    using namespace marvola::testing;
    TempFolder tmp;
    // A regular file stands where the path needs a folder. This stops root as well, so the case
    // needs neither a mount nor changed permissions.
    writeBytes(tmp / "datei", "kein Ordner");
    const testing::ScriptRun run(
        newGame("Gaius") + std::vector<std::string>{"click 104",
                                                    "type 100 " + (tmp / "datei/rom.sav").string(),
                                                    "click 1", "click 1", "state"});
    const auto box = run.window("ERRORBOX");
    ASSERT_FALSE(box.is_null());
    EXPECT_EQ(textOf(box, 0), std::string(persist::kSaveFailedMessage) + "\r\n„" +
                                  (tmp / "datei/rom.sav").string() +
                                  "“: Ein Teil des Pfads ist kein Verzeichnis");
    EXPECT_TRUE(run.state()["gameDirty"]) << "a failed save must not count as saved";
    EXPECT_EQ(readBytes(tmp / "datei"), "kein Ordner");
}

} // namespace
} // namespace marvola::faults
