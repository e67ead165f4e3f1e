// SPDX-License-Identifier: GPL-3.0-or-later
#include "actions/Launchers.h"
#include "resources/OpenDialog.h"
#include "resources/Templates.h"
#include "shell/tui/DialogLayer.h"
#include "shell/tui/FileChooser.h"
#include "shell/tui/ServiceLayout.h"
#include "sim/Random.h"
#include "tests/ui/KeyboardCases.h"
#include "ui/NullServices.h"
#include "ui/ServiceWindows.h"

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

// What the hint line says Enter, Space and Esc do, for the control that has
// the focus.
struct Offered {
    bool enter;
    bool space;
    bool esc;
};

void expectHint(const DialogLayer& layer, ui::ControlKind focused, Offered o) {
    const std::string hint = layer.hint();
    ASSERT_GE(layer.focus(), 0);
    auto& window = const_cast<DialogLayer&>(layer).window();
    EXPECT_EQ(window.controls()[static_cast<std::size_t>(layer.focus())].tpl->kind, focused);
    EXPECT_EQ(hint.find("Enter auswählen") != std::string::npos, o.enter) << hint;
    EXPECT_EQ(hint.find("Leertaste auswählen") != std::string::npos, o.space) << hint;
    EXPECT_EQ(hint.find("Esc schließen") != std::string::npos, o.esc) << hint;
}

TEST(HintLine, TellsWhatTheKeysDoFromTheFocusedControl) {
    using K = ui::ControlKind;
    struct Case {
        const char* name;
        std::string_view templateName;
        std::vector<Input> keys;
        K focused;
        Offered offered;
    };
    for (const Case& c : {
             // Enter presses nothing in the amount field; Tab goes to "Senden".
             Case{"AmountField", "HANDELSSCHIFFESENDEN", {}, K::Edit, {false, false, true}},
             Case{"ButtonThatUsesTheAmount",
                  "HANDELSSCHIFFESENDEN",
                  {Key::Tab},
                  K::Button,
                  {true, false, true}},
             Case{"RadioOfAKeypadDialog", "VERKAUF", {Key::BackTab}, K::Radio, {false, true, true}},
             Case{"MainWindow", "MARVOLA", {}, K::Button, {true, false, false}},
         }) {
        SCOPED_TRACE(c.name);
        marvola::testing::RecordingDialog dialog{std::string(c.templateName)};
        ui::DialogWindow window(*resources::findTemplate(c.templateName), dialog);
        DialogLayer layer(window);
        window.open();
        layer.start();
        for (const auto& in : c.keys)
            layer.handle(in);
        expectHint(layer, c.focused, c.offered);
    }
    {
        SCOPED_TRACE("Question");
        ui::QuestionBox box("Wirklich?", "Marvola");
        layOutQuestion(box);
        ui::DialogWindow window(box.tpl(), box);
        DialogLayer layer(window);
        window.open();
        layer.start();
        expectHint(layer, K::Button, {true, false, true});
    }
    // The name entry comes back after Esc while no name is given; another
    // text input goes.
    for (const char* caption : {"Marvola - Namenseingabe", "Marvola - Frage"}) {
        SCOPED_TRACE(caption);
        ui::TextInputBox box(caption, "Wie wollen sie heißen?", "", 11);
        layOutTextInput(box);
        ui::DialogWindow window(box.tpl(), box);
        DialogLayer layer(window);
        window.open();
        layer.start();
        expectHint(layer, K::Edit, {true, false, std::string_view(caption) == "Marvola - Frage"});
    }
    {
        SCOPED_TRACE("FileChooser");
        ui::NullServices services;
        ui::FileChoiceBox box(ui::FileMode::Open, "Spielstand laden", "*.sav");
        FileChooser chooser(services, box, "*.sav");
        ui::DialogWindow window(box.tpl(), box);
        DialogLayer layer(window);
        chooser.bind(layer);
        window.open();
        layer.start();
        expectHint(layer, K::Edit, {true, false, true});
        layer.handle(Key::Tab); // the list, where Enter goes into a folder or takes a file
        expectHint(layer, K::Frame, {true, false, true});
    }
}

} // namespace
} // namespace marvola::tui
