// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenedDialogs.h"
#include "persist/SavedGame.h"
#include "resources/MainWindowIds.h"
#include "shell/game/MainWindow.h"
#include "tests/TestFolder.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace marvola {
namespace {

namespace fs = std::filesystem;
using namespace ids;

// Answers the name entry and the file choice with the queued texts, in order,
// and with Abbrechen once they are used up; keeps every caption and path the
// file choice was opened with.
class QueuedAnswers final : public ui::NullServices {
  public:
    std::deque<std::string> names;
    std::deque<std::string> paths;
    std::vector<std::string> offered;

    int textInput(std::string_view, std::string_view, std::string& buffer, int) override {
        if (names.empty())
            return ui::kCancel;
        buffer = names.front();
        names.pop_front();
        return ui::kOk;
    }
    int fileChoice(ui::FileMode, std::string_view, std::string& path) override {
        offered.push_back(path);
        if (paths.empty())
            return ui::kCancel;
        path = paths.front();
        paths.pop_front();
        return ui::kOk;
    }
};

struct Rig {
    QueuedAnswers services;
    testing::FixedClock clock;
    Random random{clock};
    MainWindow mainWindow{services, random};
    ui::DialogWindow window{*resources::findTemplate(main_window::kName), mainWindow};

    Rig() { window.open(); }
};

std::vector<char> controlCharacters() {
    std::vector<char> all;
    for (int c = 0; c < 0x20; ++c)
        all.push_back(static_cast<char>(c));
    all.push_back('\x7F');
    return all;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        found.push_back(entry.path().filename());
    return found;
}

// A control character would end the name where the system sees it (a NUL),
// split a listing or reach the terminal: the save is refused with the file
// shown as a listing shows it, nothing is written, and the file choice opens
// again on the name for mending.
TEST(SaveNames, ANameWithAControlCharacterIsRefusedBeforeAnythingIsWritten) {
    test_support::TestFolder folder("names");
    for (const char control : controlCharacters()) {
        SCOPED_TRACE(static_cast<int>(control));
        Rig rig;
        rig.services.names = {"Gaius"};
        rig.window.click(main_menu::kNew);
        const std::string path = (folder.path() / "ab").string() + control + "cd.sav";
        rig.services.paths = {path};
        rig.window.click(main_menu::kSave);
        ASSERT_EQ(rig.services.errors.size(), 1u);
        EXPECT_EQ(rig.services.errors[0], "Der Spielstand konnte nicht gespeichert werden.\r\n„" +
                                              (folder.path() / "ab").string() +
                                              "?cd.sav“: Der Name enthält ein Steuerzeichen");
        EXPECT_EQ(rig.services.offered, (std::vector<std::string>{"Gaius.sav", path}));
        EXPECT_TRUE(filesIn(folder.path()).empty());
        EXPECT_TRUE(rig.mainWindow.state().gameDirty);
    }
}

// The longest name a folder takes is NAME_MAX bytes (255 here), and the save
// writes NAME.chronik beside NAME.sav: a name counts with its chronicle's.
TEST(SaveNames, ANameTooLongWithItsChronicleIsRefusedBeforeAnythingIsWritten) {
    test_support::TestFolder folder("names");
    struct Case {
        std::size_t stemBytes;
        bool saved;
    };
    const Case cases[] = {
        {247, true},  // 251 bytes, its chronicle 255
        {248, false}, // its chronicle 256
        {251, false}, // 255 bytes, its chronicle 259
        {252, false}, // 256 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stemBytes);
        Rig rig;
        const fs::path path = folder.path() / (std::string(c.stemBytes, 'x') + ".sav");
        rig.services.paths = {path.string()};
        rig.window.click(main_menu::kSave);
        if (c.saved) {
            EXPECT_TRUE(rig.services.errors.empty());
            EXPECT_TRUE(fs::exists(path));
            EXPECT_FALSE(rig.mainWindow.state().gameDirty);
            fs::remove_all(folder.path());
            fs::create_directories(folder.path());
            continue;
        }
        ASSERT_EQ(rig.services.errors.size(), 1u);
        EXPECT_EQ(rig.services.errors[0], "Der Spielstand konnte nicht gespeichert werden.\r\n„" +
                                              path.string() + "“: Der Name ist zu lang");
        EXPECT_EQ(rig.services.offered.size(), 2u);
        EXPECT_TRUE(filesIn(folder.path()).empty());
    }
}

// A NUL in a name to load would open the file its start names; every other
// control character is a name a file can have, which loads.
TEST(LoadNames, ANulIsRefusedAndOtherControlCharactersLoad) {
    test_support::TestFolder folder("names");
    GameState game;
    game.resetForNewGame("Gaius");
    game.money = 12345;
    ASSERT_EQ(persist::saveGame(game, folder.path() / "ab"), persist::SaveResult::Saved);
    ASSERT_EQ(persist::saveGame(game, folder.path() / "ab\x1b[31m.sav"),
              persist::SaveResult::Saved);

    Rig refused;
    refused.mainWindow.loadFrom((folder.path() / "ab").string() + std::string(1, '\0') + "cd.sav");
    ASSERT_EQ(refused.services.errors.size(), 1u);
    EXPECT_EQ(refused.services.errors[0], "Die Datei kann nicht geöffnet werden.\r\n„" +
                                              (folder.path() / "ab").string() +
                                              "?cd.sav“: Der Name enthält ein Steuerzeichen");
    EXPECT_NE(refused.mainWindow.state().money, 12345);

    Rig damaged;
    { std::ofstream(folder.path() / "kein\rSpiel.sav") << "kein Spielstand"; }
    damaged.mainWindow.loadFrom((folder.path() / "kein\rSpiel.sav").string());
    EXPECT_EQ(damaged.services.errors,
              std::vector<std::string>{"Die Datei ist kein gültiger Spielstand.\r\n„" +
                                       (folder.path() / "kein?Spiel.sav").string() +
                                       "“: Sie enthält nicht die Zahlen eines Spielstands"});

    Rig loaded;
    loaded.mainWindow.loadFrom((folder.path() / "ab\x1b[31m.sav").string());
    EXPECT_TRUE(loaded.services.errors.empty());
    EXPECT_EQ(loaded.mainWindow.state().money, 12345);
}

// As with a name the code page cannot hold, the entry is refused and offered
// again; the next name is taken.
TEST(PlayerNames, ANameWithAControlCharacterIsAskedAgain) {
    for (const char control : controlCharacters()) {
        SCOPED_TRACE(static_cast<int>(control));
        Rig rig;
        rig.services.names = {std::string("Ga") + control + "ius", "Gaius"};
        rig.window.click(main_menu::kNew);
        EXPECT_EQ(rig.services.errors,
                  std::vector<std::string>{"Ein Name darf keine Steuerzeichen enthalten."});
        EXPECT_EQ(rig.mainWindow.state().playerName, "Gaius");
    }
}

// Reached only from a crafted file: the year end at the last year the 16 bits
// hold keeps it, and the chronicle it records still leads to the game's year,
// so that a save and a load keep both. A rank beyond the ladder stays where it
// is, without a title.
TEST(YearEnd, At32767AfterChristTheYearHoldsAndARankOffTheLadderStays) {
    test_support::TestFolder folder("names");
    const fs::path path = folder.path() / "spaet.sav";
    {
        GameState game;
        game.resetForNewGame("Gaius");
        game.year = 32767;
        game.afterChrist = true;
        game.rankIndex = 17;
        ASSERT_EQ(persist::saveGame(game, path), persist::SaveResult::Saved);
    }
    Rig rig;
    rig.mainWindow.loadFrom(path.string());
    ASSERT_TRUE(rig.services.errors.empty());
    rig.window.click(main_window::kEndOfYear);
    EXPECT_EQ(rig.mainWindow.state().year, 32767);
    EXPECT_TRUE(rig.mainWindow.state().afterChrist);
    EXPECT_EQ(rig.mainWindow.state().yearLabel(), "32767 n.Chr ");
    ASSERT_EQ(rig.mainWindow.history().records().size(), 1u);
    EXPECT_TRUE(rig.mainWindow.history().leadsTo(32767, true));
    EXPECT_EQ(rig.mainWindow.state().rankIndex, 17);
    EXPECT_EQ(rig.mainWindow.state().rankTitle, "");
}

} // namespace
} // namespace marvola
