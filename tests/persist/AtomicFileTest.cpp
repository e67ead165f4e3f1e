#include "persist/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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

} // namespace
} // namespace marvola::persist
