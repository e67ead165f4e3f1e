// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/WebServices.h"
#include "persist/Autosave.h"
#include "resources/KeypadIds.h"
#include "resources/MainWindowIds.h"
#include "resources/TradeIds.h"
#include "shell/game/Game.h"
#include "shell/web/Page.h"
#include "sim/Random.h"
#include "tests/TestFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace marvola::web {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Thrown by the page when its steps run out, to leave Game::run() from the middle of its wait for
// an event. play() catches it as the normal end of a script.
struct ScriptDone {};

class NoonClock final : public Clock {
  public:
    // Noon in hundredths of a second: 12 * 60 * 60 * 100 = 4320000. A fixed time keeps the runs
    // independent of the hour they are started at.
    int32_t hundredthsSinceMidnight() const override { return 4320000; }
};

// A page whose player follows a list of steps; each step sees the last
// snapshot, so that it can name controls by id as the real page does.
class FakePage final : public Page {
  public:
    using Step = std::function<std::string(const Json& shown)>;

    // Every snapshot is kept, parsed; the last one is what the next step gets to see.
    void show(const std::string& json) override { shown.push_back(Json::parse(json)); }
    std::string nextEvent() override {
        if (next >= steps.size())
            throw ScriptDone{};
        // A snapshot must have been shown before the first event is asked for, as back() needs
        // one. The counter moves on before the step runs, so after the last step it equals the
        // number of steps, which play() relies on.
        return steps[next++](shown.back());
    }
    void picture(const std::string& key, const ui::Picture&) override { pictures.push_back(key); }
    void offerDownload(const std::string& path) override { downloads.push_back(path); }
    void keepFiles() override {}

    std::vector<Step> steps;
    std::size_t next = 0;
    std::vector<Json> shown;
    std::vector<std::string> pictures;
    std::vector<std::string> downloads;
};

// The windows are listed from the bottom up, so the last one is the window the player is in.
const Json& top(const Json& shown) {
    return shown["windows"].back();
}

// Texts are passed over, so that a label with the same id is not taken for the control itself. A
// missing id fails the test but does not stop it: the step goes on with -1.
int indexOf(const Json& window, int id) {
    const auto& controls = window["controls"];
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i]["id"] == id && controls[i]["kind"] != "text")
            return static_cast<int>(i);
    ADD_FAILURE() << "no control " << id << " in " << window["name"];
    return -1;
}

// Clicks and typing name the window they were aimed at, as the page's do.
FakePage::Step click(int id) {
    // Index and serial are looked up when the step runs, not when the script is put together,
    // because the window it aims at does not exist until then.
    return [id](const Json& s) {
        return Json{{"t", "click"}, {"i", indexOf(top(s), id)}, {"s", top(s)["serial"]}}.dump();
    };
}
FakePage::Step type(int id, std::string text) {
    // The text is copied into the step, which runs long after this function has returned.
    return [id, text](const Json& s) {
        return Json{
            {"t", "type"}, {"i", indexOf(top(s), id)}, {"text", text}, {"s", top(s)["serial"]}}
            .dump();
    };
}
FakePage::Step key(std::string name, bool shift = false) {
    return [name, shift](const Json&) {
        // A key carries no serial of a window, unlike a click, so it goes to whatever window is
        // open when it arrives.
        return Json{{"t", "key"}, {"key", name}, {"shift", shift}}.dump();
    };
}
FakePage::Step menu(int id) {
    return [id](const Json&) { return Json{{"t", "menu"}, {"id", id}}.dump(); };
}
// Checks the page as it stands, then goes on as the next step would.
FakePage::Step expect(std::function<void(const Json&)> check, FakePage::Step then) {
    // The check and the event see the same snapshot. An ASSERT that fails in the check leaves the
    // check alone; the event is still sent and the script goes on.
    return [check, then](const Json& s) {
        check(s);
        return then(s);
    };
}

// Gives the id as text so that a window without a focus can answer "none" in the same type.
std::string focusedId(const Json& s) {
    const Json& w = top(s);
    const int focus = w["focus"];
    return focus < 0
               ? "none"
               : std::to_string(w["controls"][static_cast<std::size_t>(focus)]["id"].get<int>());
}

class WebServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(home / "saves"); }

    // Plays the steps from the title picture on; the game ends with them.
    void play(std::vector<FakePage::Step> steps) {
        page.steps = std::move(steps);
        NoonClock clock;
        Random random(clock);
        // A fixed seed lets every run of a test meet the same game.
        random.seed(7);
        WebServices services(page, home / "saves");
        Game game(services, random);
        // Game and services need each other: the game takes the services when it is built, and
        // they learn of the game afterwards. This has to happen before run().
        services.setGame(&game);
        try {
            game.run();
        } catch (const ScriptDone&) {
        }
        // Tells the two ways out of run() apart. When the script ran out, next equals the number
        // of steps; when the game returned by itself, steps are left over and the test would have
        // skipped their checks.
        if (page.next < page.steps.size())
            ADD_FAILURE() << "the game ended before step " << page.next;
    }

    // From the title picture to the main window of a new game.
    std::vector<FakePage::Step> newGame(const std::string& name) {
        // Field 100 is the edit field of the name dialog here, and of the file dialogs further
        // down. A test appends its own steps, the first of which sees the main window.
        return {key("Enter"), menu(ids::main_menu::kNew), type(100, name), key("Enter"),
                key("Enter")};
    }

    // The order matters: home refers to the folder's path and state is built from home. Members
    // are destroyed in reverse, so the folder outlasts both.
    test_support::TestFolder folder{"web"};
    const fs::path& home = folder.path();
    test_support::StateHome state{home / "state"};
    FakePage page;
};

TEST_F(WebServicesTest, TheTitlePictureIsSentOnceAndGoesOnWithAKey) {
    play({expect(
              [](const Json& s) {
                  EXPECT_EQ(top(s)["name"], "PICTURE");
                  EXPECT_EQ(top(s)["picture"]["width"], 589);
              },
              key("Enter")),
          expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Escape")),
          expect(
              [](const Json& s) {
                  EXPECT_EQ(top(s)["name"], "MARVOLA") << "Esc never closes the main window";
              },
              key("Tab"))});
    // Several snapshots went by, but the picture's data was handed over once.
    EXPECT_EQ(page.pictures.size(), 1u);
}

// The keyboard rule of every front end, through the page's events.
TEST_F(WebServicesTest, KeysFollowTheKeyboardRuleInAKeypadDialog) {
    auto steps = newGame("Jürgen");
    // Makes a check for one id. The inner function copies the id, since it runs later, within
    // play().
    const auto focusIs = [](std::string id) {
        return [id](const Json& s) { EXPECT_EQ(focusedId(s), id) << top(s)["name"]; };
    };
    steps.push_back(click(ids::main_window::kTrade));
    steps.push_back(expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "HANDEL"); },
                           click(ids::trade_menu::kLand)));
    steps.push_back(expect(focusIs(std::to_string(ids::keypad::kAmountField)),
                           type(ids::keypad::kAmountField, "10")));
    // Typing has left the focus in the field. Enter finds no default button in a keypad dialog, so
    // the next step must still see LANDKAUF.
    steps.push_back(expect(focusIs(std::to_string(ids::keypad::kAmountField)), key("Enter")));
    steps.push_back(expect(
        [](const Json& s) {
            EXPECT_EQ(top(s)["name"], "LANDKAUF") << "Enter in the amount field presses nothing";
        },
        key("Tab")));
    steps.push_back(expect(
        [](const Json& s) {
            const Json& w = top(s);
            EXPECT_EQ(w["controls"][w["focus"].get<std::size_t>()]["kind"], "button")
                << "Tab goes from the field to the buttons";
        },
        key("Tab", true)));
    // Shift+Tab has taken back the Tab before it, so the focus is in the field again when Escape
    // closes the dialog.
    steps.push_back(expect(focusIs(std::to_string(ids::keypad::kAmountField)), key("Escape")));
    // Closing an action dialog goes back to the trade menu, as in every front end.
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "HANDEL"); }, key("Escape")));
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
}

TEST_F(WebServicesTest, AnEventSentForAWindowThatHasGoneIsDropped) {
    auto steps = newGame("Gaius");
    // A double click on "Handel": the second click was meant for the main window.
    steps.push_back(click(ids::main_window::kTrade));
    // The index is looked up in windows[0], the main window, so it names a real button there. The
    // event says that one window was open, but the trade menu has made it two, and by that it is
    // known as out of date.
    steps.push_back([](const Json& s) {
        return Json{
            {"t", "click"}, {"i", indexOf(s["windows"][0], ids::main_window::kTrade)}, {"w", 1}}
            .dump();
    });
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "HANDEL"); }, key("Escape")));
    play(steps);
}

// A click the page sent before the window it was aimed at gave way to another
// of the same depth: a double click on the title picture, whose second click
// the main window must not take.
TEST_F(WebServicesTest, AClickAimedAtAWindowThatWasReplacedIsDropped) {
    // Carries the title picture's serial from the first step to the second. The steps may hold a
    // reference to it because play() has finished with them before the test returns.
    int picture = -1;
    play({[&picture](const Json& s) {
              picture = top(s)["serial"];
              return Json{{"t", "click"}, {"i", 0}, {"s", picture}, {"w", 1}}.dump();
          },
          [&picture](const Json& s) {
              EXPECT_EQ(top(s)["name"], "MARVOLA");
              // One window is open both times, so the depth of 1 cannot tell them apart; the
              // serial has to. The click is aimed at a real button, so if it were taken, the trade
              // menu would be open at the next step.
              EXPECT_NE(top(s)["serial"], picture);
              return Json{{"t", "click"},
                          {"i", indexOf(top(s), ids::main_window::kTrade)},
                          {"s", picture},
                          {"w", 1}}
                  .dump();
          },
          expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); },
                 click(ids::main_window::kTrade)),
          expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "HANDEL"); }, key("Escape"))});
}

// Keys are the player's typing ahead: a second Enter past the title picture
// reaches the main window, which starts on "Handel", not on the year end.
TEST_F(WebServicesTest, ADoubleEnterPastTheTitlePictureOpensTheTradeMenu) {
    play({key("Enter"), key("Enter"),
          expect(
              [](const Json& s) {
                  ASSERT_EQ(top(s)["name"], "HANDEL");
                  // The main window lies under the menu and still shows where its focus was: on
                  // the button that the second Enter pressed.
                  EXPECT_EQ(s["windows"][0]["controls"]
                             [static_cast<std::size_t>(s["windows"][0]["focus"].get<int>())]["id"],
                            ids::main_window::kTrade);
              },
              key("Escape"))});
    // The folder may not exist at all, which is as good as empty here. With the error code
    // is_empty() does not throw but returns false and sets ec, hence the second half of the
    // condition.
    std::error_code ec;
    EXPECT_TRUE(fs::is_empty(persist::autosaveFolder(), ec) || ec) << "no year was played";
}

TEST_F(WebServicesTest, SavingWritesIntoTheSavesFolderAndOffersTheFile) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kSave));
    steps.push_back(expect(
        [](const Json& s) {
            EXPECT_EQ(top(s)["name"], "SAVEFILE");
            EXPECT_EQ(top(s)["controls"][static_cast<std::size_t>(indexOf(top(s), 100))]["text"],
                      "Jürgen.sav");
        },
        // Whatever folder a typed name holds, the file goes into the saves.
        type(100, "../../elsewhere/rom")));
    steps.push_back(key("Enter"));
    // The save has cleared the mark for unsaved changes, which the page gets with each snapshot.
    steps.push_back(
        expect([](const Json& s) { EXPECT_FALSE(s["unsaved"].get<bool>()); }, key("Tab")));
    play(steps);
    // Of "../../elsewhere/rom" just the last part is kept, and the ending is added: rom.sav.
    const fs::path saved = home / "saves" / "rom.sav";
    ASSERT_EQ(page.downloads, std::vector<std::string>{saved.string()});
    // Binary, so that no platform turns the CR LF into a bare line feed before it is compared.
    std::ifstream in(saved, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // In Windows-1252 "ü" is the single byte FC, where UTF-8 would have two. The escape ends by
    // itself after FC, because the r that follows is no hex digit.
    EXPECT_NE(bytes.find("J\xFCrgen\r\n"), std::string::npos) << "Windows-1252 with CR LF";
    EXPECT_FALSE(fs::exists(home / "elsewhere"));
}

TEST_F(WebServicesTest, AStoredGameIsReplacedOnlyWhenThePlayerSaysSo) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kSave));
    // Enter accepts the proposed name. The second save proposes the same one and so meets the file
    // that the first has written.
    steps.push_back(key("Enter"));
    steps.push_back(menu(ids::main_menu::kSave));
    steps.push_back(key("Enter"));
    steps.push_back(expect(
        [](const Json& s) {
            EXPECT_EQ(top(s)["name"], "MESSAGEBOX");
            EXPECT_EQ(top(s)["controls"][0]["text"],
                      "Die Datei „Jürgen.sav“ gibt es schon. Soll sie ersetzt werden?");
        },
        key("Enter"))); // Abbrechen is preselected
    // Declining leads back to the file dialog, not to the main window. OK there asks the question
    // a second time, and the OK of the next step answers it.
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "SAVEFILE"); }, click(ui::kOk)));
    steps.push_back(click(ui::kOk)); // now replace it
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
    // The declined attempt in between must not add a third.
    EXPECT_EQ(page.downloads.size(), 2u) << "the first save and the replacing one";
}

TEST_F(WebServicesTest, AFailedSaveOffersNothing) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kSave));
    // ".." names a folder and leaves no file name to save under.
    steps.push_back(type(100, ".."));
    steps.push_back(key("Enter"));
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
    EXPECT_TRUE(page.downloads.empty());
}

// The player knows the stored games by their names: neither the message of a
// failed load nor the next Speichern shows the page's folders.
TEST_F(WebServicesTest, StoredGamesAreNamedWithoutTheirFolder) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kSave));
    // Typed without an ending; the next save has to propose "rom.sav", the name the file really
    // got.
    steps.push_back(type(100, "rom"));
    steps.push_back(key("Enter"));
    steps.push_back(menu(ids::main_menu::kSave));
    steps.push_back(expect(
        [](const Json& s) {
            EXPECT_EQ(top(s)["controls"][static_cast<std::size_t>(indexOf(top(s), 100))]["text"],
                      "rom.sav")
                << "the file last saved, by its name";
        },
        key("Escape")));
    steps.push_back(menu(ids::main_menu::kLoad));
    // No such game was stored. The message names the file with the ending added, but without the
    // folder that was searched.
    steps.push_back(type(100, "gibtsnicht"));
    steps.push_back(key("Enter"));
    steps.push_back(expect(
        [](const Json& s) {
            ASSERT_EQ(top(s)["name"], "ERRORBOX");
            EXPECT_EQ(top(s)["controls"][0]["text"],
                      "Die Datei kann nicht geöffnet werden.\r\n„gibtsnicht.sav“: Die Datei wurde "
                      "nicht gefunden");
        },
        key("Enter")));
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
}

TEST_F(WebServicesTest, LoadingOffersTheStoredGamesNewestFirst) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kSave));
    steps.push_back(type(100, "erster"));
    steps.push_back(key("Enter"));
    steps.push_back(menu(ids::main_menu::kSave));
    steps.push_back(type(100, "zweiter"));
    steps.push_back(key("Enter"));
    steps.push_back(menu(ids::main_menu::kLoad));
    // The full path is typed, as it stands in the list of files the page is given, so a path into
    // the saves has to be accepted as well as a bare name.
    const fs::path first = home / "saves" / "erster.sav";
    steps.push_back(expect(
        [this](const Json& s) {
            ASSERT_EQ(top(s)["name"], "OPENFILE");
            const std::vector<std::string> files = top(s)["files"];
            // With two files in the list, finding the older one at position 1 also fixes the newer
            // one at position 0. The size is asserted first because files[1] is read next.
            ASSERT_EQ(files.size(), 2u);
            EXPECT_EQ(fs::path(files[1]).filename(), "erster.sav");
            (void)this;
        },
        type(100, first.string())));
    steps.push_back(key("Enter"));
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
}

TEST_F(WebServicesTest, TheChronicleIsOfferedAsADownloadOfItsOwn) {
    auto steps = newGame("Jürgen");
    steps.push_back(menu(ids::main_menu::kChronicle));
    steps.push_back(expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "CHRONIK"); },
                           [](const Json&) { return std::string(R"({"t":"chronicle"})"); }));
    steps.push_back(key("Escape"));
    play(steps);
    // Exactly one download: the chronicle comes by itself, with no saved game beside it.
    ASSERT_EQ(page.downloads.size(), 1u);
    EXPECT_EQ(fs::path(page.downloads[0]).filename(), "Jürgen.chronik");
}

TEST_F(WebServicesTest, NonsenseFromThePageChangesNothing) {
    auto steps = newGame("Jürgen");
    // Broken JSON, a list in place of an object, indices beyond both ends, an unknown menu id and
    // a number for a key's name. Each uses up one step, so reaching the last step shows that the
    // game took them all and went on waiting.
    for (const char* event :
         {"", "{", "[1,2]", R"({"t":"click","i":9999})", R"({"t":"type","i":-4,"text":"x"})",
          R"({"t":"menu","id":424242})", R"({"t":"key","key":42})"})
        steps.push_back([event](const Json&) { return std::string(event); });
    steps.push_back(
        expect([](const Json& s) { EXPECT_EQ(top(s)["name"], "MARVOLA"); }, key("Tab")));
    play(steps);
}

} // namespace
} // namespace marvola::web
