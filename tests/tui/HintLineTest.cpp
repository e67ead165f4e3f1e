#include "actions/Launchers.h"
#include "resources/OpenDialog.h"
#include "shell/tui/DialogLayer.h"
#include "sim/Random.h"
#include "ui/NullServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The hint line against what the game really does: a window that offers
// "Esc schließen" is gone after Esc, one that comes straight back does not
// offer it.
namespace marvola::tui {
namespace {

// Runs every dialog on a terminal layer without a screen: its first showing
// gets Esc, any later one "Zurück", so that every menu loop ends.
class EscapingServices final : public ui::NullServices {
  public:
    std::vector<std::string> shown;
    std::map<std::string, std::string> hints;

    int runModal(ui::Dialog& dialog) override {
        return resources::runFromTemplate(*this, dialog, [this](ui::DialogWindow& window) {
            DialogLayer layer(window);
            layer.start();
            const std::string name(window.tpl().name);
            const bool again = std::count(shown.begin(), shown.end(), name) > 0;
            shown.push_back(name);
            hints.emplace(name, layer.hint());
            if (!again) {
                layer.handle(Key::Escape);
                return;
            }
            for (const auto& c : window.controls())
                if (c.tpl->kind == ui::ControlKind::Button && c.text == "Zurück") {
                    window.click(c.tpl->id);
                    return;
                }
            window.close();
        });
    }
};

TEST(HintLine, OffersEscOnlyWhereEscTakesTheWindowAway) {
    struct Case {
        const char* menu;
        std::function<void(ActionContext&)> launch;
    };
    for (const Case& c :
         {Case{"HANDEL", runTradeMenu}, Case{"SCHIFFE", runShipsMenu}, Case{"KRIEG", runWarMenu}}) {
        SCOPED_TRACE(c.menu);
        GameState state;
        SystemClock clock;
        Random random(clock);
        EscapingServices services;
        ActionContext ctx{state, services, random, [] {}, [] {}};
        c.launch(ctx);
        ASSERT_FALSE(services.shown.empty());
        ASSERT_EQ(services.shown.front(), c.menu);
        const bool cameBack = services.shown.size() > 1 && services.shown[1] == c.menu;
        const std::string& hint = services.hints.at(c.menu);
        EXPECT_EQ(hint.find("Esc") == std::string::npos, cameBack) << hint;
        // The keys it does answer to stay.
        EXPECT_NE(hint.find("Enter auswählen"), std::string::npos) << hint;
    }
}

} // namespace
} // namespace marvola::tui
