// SPDX-License-Identifier: GPL-3.0-or-later
// Every action dialog opened as the main window opens it, through its launcher
// on a new game: it must show whole as the game fills it, and with
// MARVOLA_SCREENSHOTS set its picture is what a player sees.
#include "LaunchedDialogs.h"
#include "QtTestSupport.h"
#include "shell/qt/QtServices.h"
#include "sim/GameState.h"
#include "sim/Random.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace marvola::qt {
namespace {

class FixedClock final : public Clock {
  public:
    int32_t hundredthsSinceMidnight() const override { return 4242; }
};

class Launched : public ::testing::TestWithParam<testing::LaunchedDialog> {};

TEST_P(Launched, ShowsWholeAsTheGameOpensIt) {
    const testing::LaunchedDialog& launched = GetParam();
    GameState state;
    state.resetForNewGame("Gaius");
    FixedClock clock;
    Random random(clock);
    random.seedFromClock();
    QtServices services(QApplication::font());
    ActionContext ctx{state, services, random, [] {}, [] {}};
    testing::Player player;
    player.then(std::string(launched.name), [&launched](QWidget& w) {
        auto& dialog = *qobject_cast<TemplateDialog*>(&w);
        for (const std::string& fault : testing::layoutFaults(dialog))
            ADD_FAILURE() << fault;
        testing::saveScreenshot(w, w.objectName());
        if (launched.leave != 0)
            testing::clickControl(dialog, launched.leave);
        else
            w.close();
    });
    player.start();
    launched.launch(ctx);
    EXPECT_TRUE(player.finished());
}

INSTANTIATE_TEST_SUITE_P(Actions, Launched, ::testing::ValuesIn(testing::kLaunchedDialogs),
                         [](const ::testing::TestParamInfo<testing::LaunchedDialog>& info) {
                             std::string name;
                             for (char ch : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace
} // namespace marvola::qt
