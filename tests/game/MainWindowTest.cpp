#include "shell/game/MainWindow.h"

#include <gtest/gtest.h>

namespace marvola {
namespace {

TEST(MainWindow, TitleAndNameAreCutToTheRoomOfTheWindow) {
    struct Case {
        const char* title;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {" Römer ", "Gaius", " Römer Gaius"},
        {" Römer ", "Abcdefghijk", " Römer Abcdefghij"},          // the name's first ten
        {" Volkstribun ", "Abcdefghij", " Volkstribun Abcdefgh"}, // 21 in all
        {" Imperator ", "", " Imperator "},
        {" Ädil ", "Jürgen", " Ädil Jürgen"}, // characters, not bytes
    };
    for (const auto& c : cases) {
        GameState s;
        s.rankTitle = c.title;
        s.playerName = c.name;
        EXPECT_EQ(titleAndName(s), c.shown) << c.title << c.name;
    }
}

} // namespace
} // namespace marvola
