#include "shell/game/MainWindow.h"

#include "actions/Launchers.h"
#include "persist/Cp1252.h"
#include "persist/FileNames.h"
#include "persist/Messages.h"
#include "persist/SavedGame.h"
#include "shell/game/ReportDialog.h"
#include "shell/game/YearEndReports.h"
#include "sim/YearTurn.h"
#include "ui/Utf8.h"

#include <fmt/format.h>

namespace marvola {

namespace {

constexpr int kNameCapacity = 11;
constexpr std::string_view kNameNotStorable =
    "Dieser Name enthält Zeichen, die sich nicht speichern lassen.";
constexpr std::string_view kFileCaption = "Marvola";

std::string num(int32_t n) {
    return fmt::format("{}", n);
}

} // namespace

std::string titleAndName(const GameState& state) {
    return ui::utf8Prefix(
        ui::utf8Prefix(state.rankTitle, 15) + ui::utf8Prefix(state.playerName, 10), 21);
}

MainWindow::MainWindow(ui::DialogServices& services, Random& random)
    : Dialog("MARVOLA"), services_(services), random_(random) {
    on(101, [this](ui::DialogView&) { newGame(); });
    on(102, [this](ui::DialogView& view) { endProgram(view); });
    on(103, [this](ui::DialogView&) { loadGame(); });
    on(104, [this](ui::DialogView&) { saveGame(); });
    on(1, [this](ui::DialogView&) { showInfo("ABOUT"); });
    on(3, [this](ui::DialogView&) { showInfo("SPIELER"); });
    on(401, [this](ui::DialogView&) { act(runTradeMenu); });
    on(402, [this](ui::DialogView&) { act(runWarMenu); });
    on(403, [this](ui::DialogView&) { act(runDonations); });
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
    // A name the saved game's code page cannot hold would not survive a save.
    for (;;) {
        services_.textInput("Marvola - Namenseingabe", "Wie wollen sie heißen?", nameBuffer_,
                            kNameCapacity);
        if (nameBuffer_.empty())
            continue;
        if (persist::isCp1252Representable(nameBuffer_))
            break;
        services_.error(kNameNotStorable, "Marvola - Namenseingabe");
    }
    ReportDialog intro("ANFANG", {{353, nameBuffer_}}, 352);
    services_.runModal(intro);
    state_.resetForNewGame(nameBuffer_);
    refreshMainWindow();
}

void MainWindow::loadGame() {
    std::string path = "*.sav";
    if (services_.fileChoice(ui::FileMode::Open, kFileCaption, path) == ui::kOk) {
        switch (persist::loadGame(state_, path)) {
        case persist::LoadResult::Loaded:
            break;
        case persist::LoadResult::CannotOpen:
            services_.error(persist::kCannotOpenMessage, kFileCaption);
            break;
        case persist::LoadResult::NotASavedGame:
            services_.error(persist::kNotASavedGameMessage, kFileCaption);
            break;
        }
    }
    refreshMainWindow();
}

// The game counts as saved only once the file is written: a cancelled or failed
// save leaves it unsaved, so that "&Ende" still asks.
void MainWindow::saveGame() {
    std::string path = persist::proposedSaveName(state_.playerName);
    if (services_.fileChoice(ui::FileMode::Save, kFileCaption, path) != ui::kOk)
        return;
    if (persist::saveGame(state_, path) == persist::SaveResult::Saved)
        state_.gameDirty = false;
    else
        services_.error(persist::kSaveFailedMessage, kFileCaption);
}

void MainWindow::endProgram(ui::DialogView& view) {
    if (state_.gameDirty) {
        const int answer = services_.question(
            "Wollen Sie das Spiel wirklich beenden ?\r\n Alle Spieldaten gehen verloren!",
            "Marvola");
        services_.beep();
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

void MainWindow::act(void (*launcher)(ActionContext&)) {
    ActionContext ctx{state_, services_, random_, [this] { refreshMainWindow(); }};
    launcher(ctx);
}

void MainWindow::showInfo(const char* templateName) {
    ReportDialog dialog(templateName, {}, 1);
    services_.runModal(dialog);
}

} // namespace marvola
