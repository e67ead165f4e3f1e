// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "resources/Templates.h"
#include "ui/Dialog.h"

#include <stdexcept>

#include <string>
#include <string_view>
#include <vector>

// The keyboard rule as cases that every front end's key handling must pass:
// each front end test opens the template with a RecordingDialog, feeds the
// strokes through its own key handling and compares what happened. One table
// for all of them, so that they cannot drift apart.
namespace marvola::testing {

enum class Stroke { Tab, BackTab, Enter, Space, Escape, Up, Down, Left, Right, Type, Alt };

struct Keystroke {
    Stroke key;
    std::string text = {}; // Type: the characters typed; Alt: the letter
};

struct KeyboardCase {
    std::string_view name;
    std::string_view templateName;
    std::vector<Keystroke> strokes;
    int focusedId;            // the control that has the focus afterwards; -1: not looked at
    std::vector<int> clicked; // the commands that ran, in order
    bool closed = false;      // the window was closed through the window system
    std::string amount = {};  // what the amount field 1107 shows afterwards, if it has one
};

// A dialog that only writes down what reaches it and never ends by itself but
// when it is closed through the window system.
class RecordingDialog final : public ui::Dialog {
  public:
    explicit RecordingDialog(std::string name) : Dialog(std::move(name)) {}
    std::vector<int> clicked;
    bool closed = false;
    void closeRequested(ui::DialogView& view) override {
        closed = true;
        if (templateName() != "MARVOLA")
            view.end(ui::kClosedByWindow);
    }

  protected:
    void unhandled(int id, ui::DialogView&) override { clicked.push_back(id); }
};

// The template a case opens; a name no template has is a fault of the table.
inline const ui::DialogTemplate& templateNamed(std::string_view name) {
    const auto* tpl = resources::findTemplate(name);
    if (tpl == nullptr)
        throw std::runtime_error("no template " + std::string(name));
    return *tpl;
}

inline const std::vector<KeyboardCase>& keyboardCases() {
    using S = Stroke;
    static const std::vector<KeyboardCase> cases{
        {"KeypadDialogOpensInTheAmountField", "HANDELSSCHIFFESENDEN", {}, 1107, {}},
        {"EnterInTheAmountFieldPressesNothing",
         "HANDELSSCHIFFESENDEN",
         {{S::Type, "1"}, {S::Enter}},
         1107,
         {},
         false,
         "1"},
        {"TabFromTheFieldReachesSend", "HANDELSSCHIFFESENDEN", {{S::Tab}}, 1105, {}},
        {"EnterPressesTheFocusedButton",
         "HANDELSSCHIFFESENDEN",
         {{S::Tab}, {S::Enter}},
         1105,
         {1105}},
        {"SpacePressesTheFocusedButton",
         "HANDELSSCHIFFESENDEN",
         {{S::Tab}, {S::Space}},
         1105,
         {1105}},
        {"BackTabFromTheFieldReachesThePorts", "HANDELSSCHIFFESENDEN", {{S::BackTab}}, 106, {}},
        {"ArrowsInAGroupCheckTheNextPort",
         "HANDELSSCHIFFESENDEN",
         {{S::BackTab}, {S::Down}},
         107,
         {107}},
        {"ArrowsMoveInTheKeypadByPosition",
         "SOLDATENKAUF",
         {{S::BackTab}, {S::Up}, {S::Left}},
         '3',
         {}},
        {"EnterOnAFocusedKeyPressesIt", "SOLDATENKAUF", {{S::BackTab}, {S::Enter}}, '+', {'+'}},
        {"KeypadKeysAreNoAccelerators", "SOLDATENKAUF", {{S::Alt, "c"}}, 1107, {}},
        {"UnmarkedButtonsAreNoAccelerators", "HANDEL", {{S::Alt, "s"}}, 101, {}},
        {"ReportsOpenOnWeiter", "BILANZ1", {{S::Enter}}, 800, {800}},
        {"EscClosesADialog", "BILANZ1", {{S::Escape}}, -1, {}, true},
        {"EscDoesNothingOnTheMainWindow", "MARVOLA", {{S::Escape}}, 401, {}},
        // Every first main window opens on "Handel": two Enters past the
        // title picture open the trade menu, never the year end.
        {"MainWindowOpensOnHandel", "MARVOLA", {}, 401, {}},
        {"EnterOnAFreshMainWindowIsHandel", "MARVOLA", {{S::Enter}}, 401, {401}},
        // The first Tab from the amount field reaches what uses the amount,
        // never "Alle", which would change it; "Alle" follows.
        {"TabFromTheAmountReachesBuy", "SOLDATENKAUF", {{S::Tab}}, 1101, {}},
        {"TabThenEnterBuysTheTypedAmount",
         "SOLDATENKAUF",
         {{S::Type, "3"}, {S::Tab}, {S::Enter}},
         1101,
         {1101},
         false,
         "3"},
        {"TabFromTheAmountReachesSell", "VERKAUF", {{S::Tab}}, 1301, {}},
        {"TabFromTheAmountReachesDonate", "ABGABEN", {{S::Tab}}, 1101, {}},
        {"TabFromTheAmountReachesPrivateersSend", "KSCHIFFESENDEN", {{S::Tab}}, 1110, {}},
        {"TabFromTheAmountReachesTheWarOk", "KRIEGFUEHREN", {{S::Tab}}, 15, {}},
        {"AllComesAfterTheWarOk", "KRIEGFUEHREN", {{S::Tab}, {S::Tab}}, 12, {}},
    };
    return cases;
}

} // namespace marvola::testing
