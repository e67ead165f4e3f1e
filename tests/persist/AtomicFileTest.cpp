// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/AtomicFile.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "SavedGameFixtures.h"

namespace marvola::persist {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;
namespace fs = std::filesystem;

long entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
}

// Both ways of writing the temporary file replace the target whole, create a
// new one with the mode the umask leaves, and leave nothing else behind.
TEST(AtomicFile, BothKindsOfTemporaryReplaceTheTargetAndLeaveNothing) {
    for (const Temporary kind : {Temporary::UnnamedWherePossible, Temporary::Named}) {
        TempFolder dir;
        writeBytes(dir / "game.sav", std::string(5000, 'x'));
        ASSERT_TRUE(writeFileAtomically(dir / "game.sav", "neu\r\n", kind));
        EXPECT_EQ(readBytes(dir / "game.sav"), "neu\r\n");

        const mode_t mask = ::umask(022);
        ASSERT_TRUE(writeFileAtomically(dir / "fresh.sav", "", kind));
        ::umask(mask);
        struct stat info {};
        ASSERT_EQ(::stat((dir / "fresh.sav").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u);
        EXPECT_EQ(entriesIn(dir.path()), 2); // game.sav and fresh.sav
    }
}

TEST(AtomicFile, AFailureOfEitherKindKeepsTheTargetAndLeavesNothing) {
    for (const Temporary kind : {Temporary::UnnamedWherePossible, Temporary::Named}) {
        TempFolder dir;
        writeBytes(dir / "datei", "alt");
        EXPECT_FALSE(writeFileAtomically(dir / "datei" / "x.sav", "neu", kind));
        EXPECT_FALSE(writeFileAtomically(dir / "missing" / "x.sav", "neu", kind));
        fs::create_directory(dir / "ordner");
        EXPECT_FALSE(writeFileAtomically(dir / "ordner", "neu", kind)); // a folder as target
        EXPECT_EQ(readBytes(dir / "datei"), "alt");
        EXPECT_EQ(entriesIn(dir.path()), 2); // datei and ordner
        EXPECT_TRUE(fs::is_empty(dir / "ordner"));
    }
}

struct stat statOf(const fs::path& p) {
    struct stat info {};
    EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
    return info;
}

// A replaced file keeps its permission bits, whatever the umask says and even
// when it may not be written, and (where the process may give files away) its
// owner; the super-user runs these tests in CI, so the owner is checked there.
TEST(AtomicFile, AReplacedFileKeepsItsModeAndOwner) {
    const bool root = ::geteuid() == 0;
    for (const Temporary kind : {Temporary::UnnamedWherePossible, Temporary::Named}) {
        for (const mode_t mode : {0600, 0444, 0640, 0755, 0604}) {
            TempFolder dir;
            const fs::path file = dir / "game.sav";
            writeBytes(file, "alt");
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            if (root) {
                ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
            }
            const mode_t mask = ::umask(077);
            const bool written = writeFileAtomically(file, "neu", kind);
            ::umask(mask);
            ASSERT_TRUE(written) << std::oct << mode;
            EXPECT_EQ(readBytes(file), "neu");
            const struct stat info = statOf(file);
            EXPECT_EQ(info.st_mode & 07777, mode) << std::oct << mode;
            if (root) {
                EXPECT_EQ(info.st_uid, 65534u);
                EXPECT_EQ(info.st_gid, 65534u);
            } else {
                EXPECT_EQ(info.st_uid, ::geteuid());
            }
            EXPECT_EQ(entriesIn(dir.path()), 1);
        }
    }
}

// A link is saved through: the file it names gets the bytes (and keeps its
// mode), the link stays the same link, and nothing is left in either folder.
TEST(AtomicFile, ALinkStaysALinkAndItsFileIsReplaced) {
    struct Case {
        const char* what;
        fs::path link;   // relative to the test folder
        fs::path target; // what the link holds
        fs::path file;   // the file that must get the bytes
    };
    const Case cases[] = {
        {"a link to a file beside it", "game.sav", "real.sav", "real.sav"},
        {"a link into another folder", "game.sav", "other/real.sav", "other/real.sav"},
        {"a link from another folder", "other/game.sav", "../real.sav", "real.sav"},
        {"a link to a link", "game.sav", "hop.sav", "real.sav"},
        {"a link to a file that is not there yet", "game.sav", "other/new.sav", "other/new.sav"},
    };
    for (const auto& c : cases) {
        for (const Temporary kind : {Temporary::UnnamedWherePossible, Temporary::Named}) {
            TempFolder dir;
            fs::create_directory(dir / "other");
            writeBytes(dir / "real.sav", "alt");
            writeBytes(dir / "other/real.sav", "alt");
            ::chmod((dir / "real.sav").c_str(), 0640);
            ::chmod((dir / "other/real.sav").c_str(), 0640);
            fs::create_symlink("real.sav", dir / "hop.sav");
            fs::create_symlink(c.target, dir.path() / c.link);
            const std::set<fs::path> before = {fs::recursive_directory_iterator(dir.path()), {}};

            ASSERT_TRUE(writeFileAtomically(dir.path() / c.link, "neu", kind)) << c.what;
            EXPECT_EQ(readBytes(dir.path() / c.file), "neu") << c.what;
            ASSERT_TRUE(fs::is_symlink(dir.path() / c.link)) << c.what;
            EXPECT_EQ(fs::read_symlink(dir.path() / c.link), c.target) << c.what;
            EXPECT_TRUE(fs::is_symlink(dir / "hop.sav")) << c.what;
            if (c.file != "other/new.sav") {
                EXPECT_EQ(statOf(dir.path() / c.file).st_mode & 07777, 0640u) << c.what;
            }
            std::set<fs::path> after = {fs::recursive_directory_iterator(dir.path()), {}};
            after.erase(dir.path() / c.file);
            std::set<fs::path> expected = before;
            expected.erase(dir.path() / c.file);
            EXPECT_EQ(after, expected) << c.what << ": files left or lost";
        }
    }
}

TEST(AtomicFile, LinksInACircleFailAndCreateNothing) {
    TempFolder dir;
    fs::create_symlink("b.sav", dir / "a.sav");
    fs::create_symlink("a.sav", dir / "b.sav");
    fs::create_symlink("self.sav", dir / "self.sav");
    for (const char* name : {"a.sav", "self.sav"}) {
        EXPECT_FALSE(writeFileAtomically(dir / name, "neu")) << name;
    }
    EXPECT_EQ(entriesIn(dir.path()), 3);
    EXPECT_TRUE(fs::is_symlink(dir / "a.sav"));
}

} // namespace
} // namespace marvola::persist
