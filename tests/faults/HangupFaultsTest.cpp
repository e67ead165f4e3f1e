// SPDX-License-Identifier: GPL-3.0-or-later
// The hang-up save against what ends games in earnest: many programs ending
// at the same moment on one state folder, and folders that say no.
#include "persist/Autosave.h"
#include "persist/HangupSave.h"
#include "persist/HistoryFile.h"
#include "tests/TestFolder.h"
#include "tests/faults/FaultFixtures.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace marvola::faults {
namespace {

using persist::HangupKeptIn;

GameState unsaved(const std::string& name) {
    GameState s;
    s.resetForNewGame(name);
    s.year = 150;
    s.gameDirty = true;
    return s;
}

// A chronicle that tells whose it is in every record.
History chronicleOf(const GameState& s, int years) {
    History h;
    for (int i = 0; i < years; ++i)
        h.append(recordOfYearEnd(151, false, s, {{"BILANZ1", {{801, s.playerName}}}}));
    return h;
}

// The player a kept game and its chronicle name, or why they do not agree.
std::string ownerOf(const fs::path& file) {
    GameState held;
    if (persist::loadGame(held, file) != persist::LoadResult::Loaded)
        return "no game";
    History history;
    if (persist::loadHistory(history, file, held) != persist::HistoryRead::Loaded)
        return "no chronicle of " + held.playerName;
    for (const HistoryRecord& r : history.records())
        if (r.reports.at(0).texts.at(0).second != held.playerName)
            return held.playerName + " with the chronicle of " + r.reports.at(0).texts.at(0).second;
    return held.playerName;
}

// Programs that end at the same moment (a session closing its terminals) all
// keep their games, each beside its own chronicle; the start offers them all.
TEST(HangupFaults, ProgramsEndingAtOnceEachKeepTheirOwnGame) {
    test_support::TestFolder folder{"hangup-race"};
    test_support::StateHome home{folder.path()};
    constexpr int kPrograms = 8;
    constexpr int kRounds = 4;
    std::map<std::string, int> kept;
    for (int round = 0; round < kRounds; ++round) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (int i = 0; i < kPrograms; ++i) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(go[1]);
                char byte;
                if (::read(go[0], &byte, 1) != 1)
                    ::_exit(3);
                const GameState game = unsaved("Spieler" + std::to_string(round * 100 + i));
                // Chronicles of different lengths take different times to write.
                const auto result = persist::saveHangup(game, chronicleOf(game, 1 + 40 * i));
                ::_exit(result.where == HangupKeptIn::StateFolder ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        const std::string bytes(kPrograms, 'x');
        ASSERT_EQ(::write(go[1], bytes.data(), bytes.size()), kPrograms);
        ::close(go[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    for (const fs::path& file : persist::hangupSavesToOffer())
        ++kept[ownerOf(file)];
    ASSERT_EQ(kept.size(), std::size_t{kPrograms * kRounds});
    for (const auto& [owner, count] : kept) {
        EXPECT_EQ(owner.rfind("Spieler", 0), 0U) << owner;
        EXPECT_EQ(count, 1) << owner;
    }
}

// Folders that truly take nothing: a state folder on a file system mounted
// read-only (its autosave folder one of its own, still writable) and a state
// folder on a full disk. Each time the next place keeps the game.
TEST(HangupFaults, AFolderThatSaysNoGivesWayToTheNext) {
    TempFolder tmp;
    const fs::path readOnly = tmp / "readonly";
    const fs::path state = readOnly / "marvola";
    if (!tmp.mountSmall(state, 256))
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root or CAP_SYS_ADMIN)";
    fs::create_directory(state / "autosave");
    ASSERT_TRUE(tmp.mountSmall(state / "autosave", 256));
    ASSERT_TRUE(tmp.remountReadOnly(state));

    const fs::path full = tmp / "full";
    ASSERT_TRUE(tmp.mountSmall(full, 64));
    {
        const int fd = ::open((full / "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(1024, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        ::close(fd);
    }
    const fs::path work = tmp / "work";
    fs::create_directory(work);

    struct Case {
        const char* name;
        fs::path stateHome;
        HangupKeptIn where;
        fs::path folder;
    };
    for (const Case& c :
         {Case{"ReadOnly", readOnly, HangupKeptIn::AutosaveFolder, state / "autosave"},
          Case{"Full", full, HangupKeptIn::CurrentFolder, work}}) {
        SCOPED_TRACE(c.name);
        test_support::StateHome home{c.stateHome};
        const GameState game = unsaved("Gaius");
        const persist::HangupKept kept =
            persist::saveHangup(game, chronicleOf(game, 3), {},
                                {persist::stateFolder(), persist::autosaveFolder(), work});
        EXPECT_EQ(kept.where, c.where);
        EXPECT_EQ(kept.file.parent_path(), c.folder);
        EXPECT_EQ(ownerOf(kept.file), "Gaius");
        EXPECT_EQ(persist::hangupSavesToOffer().size(),
                  c.where == HangupKeptIn::AutosaveFolder ? 1U : 0U);
    }
}

} // namespace
} // namespace marvola::faults
