/*
 * Binds the main window's controls to actions on the one game state it holds. A new game and a
 * year's end both go through refreshMainWindow, which writes the state to the view and marks the
 * game as unsaved. The view pointer arrives in setUp; until then a refresh only sets the mark.
 * Control 102 and closing the window both pass through endProgram, so unsaved play is asked about
 * either way.
 */
#include "shell/MainWindow.h"

#include "shell/ReportDialog.h"
#include "shell/YearEndReports.h"
#include "shell/ui/Utf8.h"
#include "sim/YearTurn.h"

#include <fmt/format.h>

namespace marvola {

namespace {

constexpr int kNameCapacity = 11;

std::string num(int32_t n) {
    return fmt::format("{}", n);
}

} // namespace

std::string titleAndName(const GameState& state) {
    // The parts may add up to 25, so the sum is cut again: a title that fills its 15 leaves 6 for
    // the name.
    return ui::utf8Prefix(
        ui::utf8Prefix(state.rankTitle, 15) + ui::utf8Prefix(state.playerName, 10), 21);
}

MainWindow::MainWindow(ui::DialogServices& services, Random& random)
    : Dialog("MARVOLA"), services_(services), random_(random) {
    on(101, [this](ui::DialogView&) { newGame(); });
    on(102, [this](ui::DialogView& view) { endProgram(view); });
    on(1, [this](ui::DialogView&) { showInfo("ABOUT"); });
    on(3, [this](ui::DialogView&) { showInfo("SPIELER"); });
    on(999, [this](ui::DialogView&) { endOfYear(); });
}

void MainWindow::setUp(ui::DialogView& view) {
    view_ = &view;
}

void MainWindow::refreshMainWindow() {
    if (view_ != nullptr) {
        view_->setText(600, titleAndName(state_));
        view_->setText(601, state_.yearLabel());
        view_->setText(602, num(state_.money));
        view_->setText(603, num(state_.land));
        view_->setText(604, num(state_.slaves));
        view_->setText(605, num(state_.ships));
        view_->setText(606, num(state_.soldiers));
        view_->setText(607, num(state_.riders));
    }
    state_.gameDirty = true;
}

void MainWindow::newGame() {
    // The answer of the input is ignored; only a name in the buffer ends the loop.
    do {
        services_.textInput("Marvola - Namenseingabe", "Wie wollen sie heißen?", nameBuffer_,
                            kNameCapacity);
    } while (nameBuffer_.empty());
    // The introduction runs before the reset, so the former game stays in place until it is
    // closed.
    ReportDialog intro("ANFANG", {{353, nameBuffer_}}, 352);
    services_.runModal(intro);
    state_.resetForNewGame(nameBuffer_);
    refreshMainWindow();
}

void MainWindow::endProgram(ui::DialogView& view) {
    if (state_.gameDirty) {
        const int answer = services_.question(
            "Wollen Sie das Spiel wirklich beenden ?\r\n Alle Spieldaten gehen verloren!",
            "Marvola");
        services_.beep();
        // Only kCancel keeps the program running; every other answer goes on to end it.
        if (answer == ui::kCancel)
            return;
    }
    view.end(102);
}

// Unlike a plain close, which would end at once, closing the window asks the
// same question as "&Ende" while a game is unsaved.
void MainWindow::closeRequested(ui::DialogView& view) {
    endProgram(view);
}

void MainWindow::endOfYear() {
    YearEndReports reports(services_, [this] { refreshMainWindow(); });
    YearTurn(state_, random_, reports).run();
}

void MainWindow::showInfo(const char* templateName) {
    ReportDialog dialog(templateName, {}, 1);
    services_.runModal(dialog);
}

} // namespace marvola
