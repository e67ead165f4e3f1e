// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavedGame.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SavedGameFixtures.h"

namespace marvola::persist {
namespace {

using testing::busyState;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;
namespace fs = std::filesystem;

// Checks that saveGame either replaces the file completely or leaves what was there untouched.
// Successful saves are compared byte for byte with encodeSavedGame of the same state; failing ones
// must leave these old bytes in place. Folder entries are counted as well, so that a forgotten
// temporary file shows up.
const std::string kOldBytes = "an older saved game\r\n";

TEST(SaveGame, ReplacesAnExistingFileAndLeavesNoTemporaryBehind) {
    TempFolder dir;
    writeBytes(dir / "game.sav", std::string(5000, 'x'));
    ASSERT_EQ(saveGame(busyState(), dir / "game.sav"), SaveResult::Saved);
    EXPECT_EQ(readBytes(dir / "game.sav"), encodeSavedGame(busyState()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(SaveGame, SavesIntoTheCurrentFolderForAPlainName) {
    TempFolder dir;
    const fs::path previous = fs::current_path();
    // The working folder belongs to the whole process. It is put back before the ASSERT below,
    // which would leave the test at once on failure.
    fs::current_path(dir.path());
    const SaveResult result = saveGame(busyState(), "plain.sav");
    fs::current_path(previous);
    ASSERT_EQ(result, SaveResult::Saved);
    EXPECT_EQ(readBytes(dir / "plain.sav"), encodeSavedGame(busyState()));
}

TEST(SaveGame, FailureLeavesThePreviousFileByteIdentical) {
    TempFolder dir;
    writeBytes(dir / "regular", kOldBytes);
    fs::create_directory(dir / "folder.sav");
    const fs::path failing[] = {
        dir / "regular" / "game.sav", // a path through a regular file
        dir / "missing" / "game.sav", // a folder that does not exist
        dir / "folder.sav",           // a folder in place of the file
        dir.path() / "",              // no file name at all
        "",
    };
    for (const auto& p : failing) {
        EXPECT_EQ(saveGame(busyState(), p), SaveResult::Failed) << p;
    }
    EXPECT_EQ(readBytes(dir / "regular"), kOldBytes);
    EXPECT_TRUE(fs::is_directory(dir / "folder.sav"));
    // Just "regular" and "folder.sav": no failed attempt left anything behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// Run as another user when the tests run as the super-user, who may write into
// any folder.
SaveResult saveAsUnprivileged(const fs::path& path) {
    if (::geteuid() != 0) {
        return saveGame(busyState(), path);
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // The group goes first, because after setuid the process may no longer change it. The
        // child reports by exit status: 0 for the expected failure, 1 for any other result, 2 if
        // it kept its rights. _exit keeps it from running the test program's own exit handlers.
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(!dropped ? 2 : saveGame(busyState(), path) == SaveResult::Failed ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop privileges";
    // Whatever is not a clean 0 counts as Saved, so a crashed child fails the caller's check too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? SaveResult::Failed : SaveResult::Saved;
}

TEST(SaveGame, UnwritableFolderKeepsTheOldFile) {
    TempFolder dir;
    writeBytes(dir / "game.sav", kOldBytes);
    // Others may still read and enter the folder, so the child under its other user id reaches the
    // path and lacks only the right to write.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(saveAsUnprivileged(dir / "game.sav"), SaveResult::Failed);
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(readBytes(dir / "game.sav"), kOldBytes);
}

} // namespace
} // namespace marvola::persist
