// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/MainWindow.h"

#include "actions/Launchers.h"
#include "persist/Autosave.h"
#include "persist/Cp1252.h"
#include "persist/FileErrors.h"
#include "persist/FileNames.h"
#include "persist/HistoryFile.h"
#include "persist/Messages.h"
#include "persist/SavedGame.h"
#include "resources/MainWindowIds.h"
#include "shell/game/HistoryWindow.h"
#include "shell/game/LanguageDialog.h"
#include "shell/game/ReportDialog.h"
#include "shell/game/YearEndReports.h"
#include "shell/platform/PictureWindow.h"
#include "sim/YearTurn.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <cerrno>
#include <filesystem>
#include <fmt/format.h>

namespace marvola {

using namespace ids;

namespace {

constexpr int kNameCapacity = 11;
constexpr std::string_view kNameNotStorable =
    N_("Dieser Name enthält Zeichen, die sich nicht speichern lassen.");
constexpr std::string_view kNameWithControls = "Ein Name darf keine Steuerzeichen enthalten.";
constexpr std::string_view kFileCaption = "Marvola";
constexpr std::string_view kOpenCaption = N_("Spielstand laden");
constexpr std::string_view kSaveCaption = N_("Spielstand speichern");
constexpr std::string_view kNewOverUnsaved =
    N_("Das Spiel ist nicht gespeichert. Wollen Sie wirklich ein neues Spiel beginnen?");
constexpr std::string_view kLoadOverUnsaved =
    N_("Das Spiel ist nicht gespeichert. Wollen Sie wirklich einen anderen Spielstand laden?");
constexpr std::string_view kQuitOverUnsaved =
    N_("Wollen Sie das Spiel wirklich beenden ?\r\n Alle Spieldaten gehen verloren!");
constexpr std::string_view kAutosaveFailed =
    N_("Das automatische Speichern ist fehlgeschlagen; das Spiel geht weiter.");

std::string num(int32_t n) {
    return fmt::format("{}", n);
}

} // namespace

std::string titleAndName(const GameState& state) {
    return ui::utf8Prefix(
        ui::utf8Prefix(state.rankTitle, 15) + ui::utf8Prefix(state.playerName, 10), 21);
}

MainWindow::MainWindow(ui::DialogServices& services, Random& random)
    : Dialog(std::string(main_window::kName)), services_(services), random_(random) {
    on(main_menu::kNew, [this](ui::DialogView&) { newGame(); });
    on(main_menu::kQuit, [this](ui::DialogView& view) { endProgram(view); });
    on(main_menu::kLoad, [this](ui::DialogView&) { loadGame(); });
    on(main_menu::kSave, [this](ui::DialogView&) { saveGame(); });
    on(main_menu::kAuthor, [this](ui::DialogView&) { showInfo(about::kName, about::kOk); });
    on(main_menu::kGameInfo,
       [this](ui::DialogView&) { showInfo(game_info::kName, game_info::kOk); });
    on(main_menu::kChronicle, [this](ui::DialogView&) { showHistory(); });
    on(main_menu::kLanguage, [this](ui::DialogView&) { chooseLanguage(services_); });
    on(main_window::kTrade, [this](ui::DialogView&) { act(runTradeMenu); });
    on(main_window::kWar, [this](ui::DialogView&) { act(runWarMenu); });
    on(main_window::kDonations, [this](ui::DialogView&) { act(runDonations); });
    on(main_window::kEndOfYear, [this](ui::DialogView&) { endOfYear(); });
}

void MainWindow::setUp(ui::DialogView& view) {
    view_ = &view;
    // A game resumed before the window existed is shown now; a new window
    // shows the template's texts and leaves the game unchanged.
    if (state_.gameDirty)
        refreshMainWindow();
}

void MainWindow::resume(const GameState& game, const History& history) {
    state_ = game;
    history_ = history;
    nameBuffer_ = game.playerName;
    refreshMainWindow();
}

void MainWindow::refreshMainWindow() {
    if (view_ != nullptr) {
        view_->setText(main_window::kTitleAndName, titleAndName(state_));
        view_->setText(main_window::kYear, state_.yearLabel());
        view_->setText(main_window::kMoney, num(state_.money));
        view_->setText(main_window::kLand, num(state_.land));
        view_->setText(main_window::kSlaves, num(state_.slaves));
        view_->setText(main_window::kShips, num(state_.ships));
        view_->setText(main_window::kSoldiers, num(state_.soldiers));
        view_->setText(main_window::kRiders, num(state_.riders));
    }
    state_.gameDirty = true;
}

// "&Neu" and "&Laden" would throw an unsaved game away as "&Ende" does, so
// they ask first, each saying what would happen; Abbrechen leaves everything
// as it was.
void MainWindow::newGame() {
    if (!mayDropGame(kNewOverUnsaved))
        return;
    // A name the saved game's code page cannot hold would not survive a save:
    // it is refused and offered again for mending, but never enters the
    // buffer, so that Abbrechen leaves the buffer as it was before.
    std::string shown = nameBuffer_;
    for (;;) {
        std::string entry = shown;
        if (services_.textInput(kNameEntryCaption, N_("Wie wollen sie heißen?"), entry,
                                kNameCapacity) == ui::kOk) {
            const bool controls = persist::holdsControlCharacter(entry);
            if (controls || !persist::isCp1252Representable(entry)) {
                services_.error(controls ? kNameWithControls : kNameNotStorable, kNameEntryCaption);
                shown = entry;
                continue;
            }
            nameBuffer_ = entry;
        }
        if (!nameBuffer_.empty())
            break;
        shown = nameBuffer_;
    }
    ReportDialog introPage(intro::kName, {{intro::kPlayerName, nameBuffer_}}, intro::kContinue);
    services_.runModal(introPage);
    state_.resetForNewGame(nameBuffer_);
    history_.clear();
    lastFile_.clear();
    refreshMainWindow();
    focusOnTrade();
}

void MainWindow::loadGame() {
    if (!mayDropGame(kLoadOverUnsaved))
        return;
    std::string path = "*.sav";
    if (services_.fileChoice(ui::FileMode::Open, kOpenCaption, path) == ui::kOk)
        loadFrom(path);
    else
        refreshMainWindow();
}

// A chronicle that cannot be read never costs the game: it starts again,
// with one word that needs no answer. A name with a NUL would open the file
// named by what comes before it; other control characters name the file as
// it is, which loads. Messages show every control character as "?", so that
// a name never reaches the terminal as a command.
void MainWindow::loadFrom(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        services_.error(persist::fileErrorText(persist::kCannotOpenMessage,
                                               persist::visibleName(path),
                                               persist::kControlCharacterReason),
                        kFileCaption);
        refreshMainWindow();
        return;
    }
    switch (persist::loadGame(state_, path)) {
    case persist::LoadResult::Loaded:
        lastFile_ = path;
        if (persist::loadHistory(history_, path, state_) == persist::HistoryRead::Damaged)
            services_.notice(kHistoryDamagedNotice);
        focusOnTrade();
        break;
    case persist::LoadResult::CannotOpen: {
        const std::string reason = persist::fileErrorReason(errno, persist::FileAccess::Read);
        services_.error(
            persist::fileErrorText(persist::kCannotOpenMessage, persist::visibleName(path), reason),
            kFileCaption);
        break;
    }
    case persist::LoadResult::NotASavedGame:
        services_.error(persist::fileErrorText(persist::kNotASavedGameMessage,
                                               persist::visibleName(path),
                                               persist::kNotASavedGameReason),
                        kFileCaption);
        break;
    }
    refreshMainWindow();
}

// The game counts as saved only once the file is written: a cancelled or failed
// save leaves it unsaved, so that "&Ende" still asks. After a failure the file
// choice opens again on the same name, so that the player can pick another place.
// A name that cannot be one (a control character, too long for the file system
// with its chronicle) is refused before anything is written, so that no file
// of another name or half a pair is left.
void MainWindow::saveGame() {
    std::string path = lastFile_.empty() ? persist::proposedSaveName(state_.playerName) : lastFile_;
    while (services_.fileChoice(ui::FileMode::Save, kSaveCaption, path) == ui::kOk) {
        std::string reason;
        switch (persist::saveNameFault(path)) {
        case persist::SaveNameFault::ControlCharacter:
            reason = persist::kControlCharacterReason;
            break;
        case persist::SaveNameFault::TooLong:
            reason = persist::fileErrorReason(ENAMETOOLONG, persist::FileAccess::Write);
            break;
        case persist::SaveNameFault::None:
            if (persist::saveGameAndHistory(state_, history_, path) == persist::SaveResult::Saved) {
                state_.gameDirty = false;
                lastFile_ = path;
                services_.notice(fmt::format(N_("Gespeichert: {}"),
                                             std::filesystem::path(path).filename().string()));
                return;
            }
            reason = persist::fileErrorReason(errno, persist::FileAccess::Write);
            break;
        }
        services_.error(
            persist::fileErrorText(persist::kSaveFailedMessage, persist::visibleName(path), reason),
            kFileCaption);
    }
}

bool MainWindow::mayDropGame(std::string_view question) {
    if (!state_.gameDirty)
        return true;
    const int answer = services_.question(question, "Marvola");
    services_.beep();
    return answer != ui::kCancel;
}

void MainWindow::endProgram(ui::DialogView& view) {
    if (mayDropGame(kQuitOverUnsaved))
        view.end(main_menu::kQuit);
}

// Unlike a plain close, which would end at once, closing the window asks the
// same question as "&Ende" while a game is unsaved.
void MainWindow::closeRequested(ui::DialogView& view) {
    endProgram(view);
}

// The focus leaves "Ende der Runde" once a year is over, a game begun or
// loaded: an Enter too many, meant for the last report, the introduction or
// the file box, must not end a year as well.
void MainWindow::focusOnTrade() {
    if (view_ != nullptr)
        view_->setFocus(main_window::kTrade);
}

void MainWindow::endOfYear() {
    // Left set when the turn is cut short (the program ending from outside),
    // so that what is kept is the game before it.
    turnStart_ = state_;
    const int16_t closedYear = state_.year;
    const bool closedAfterChrist = state_.afterChrist;
    YearEndReports reports(services_, [this] { refreshMainWindow(); });
    YearTurn(state_, random_, reports).run();
    turnStart_.reset();
    history_.append(recordOfYearEnd(closedYear, closedAfterChrist, state_, reports.takeShown()));
    autosave();
    focusOnTrade();
}

// A copy of every year, so that no crash or slip costs more than one; a copy
// that cannot be written is told once and never stops play.
void MainWindow::autosave() {
    if (!persist::autosaveEnabled())
        return;
    if (persist::autosave(state_, history_) == persist::SaveResult::Saved || autosaveFailureTold_)
        return;
    autosaveFailureTold_ = true;
    services_.notice(kAutosaveFailed);
}

void MainWindow::act(void (*launcher)(ActionContext&)) {
    ActionContext ctx{state_, services_, random_, [this] { refreshMainWindow(); },
                      [this] { showMap(services_); }};
    launcher(ctx);
}

void MainWindow::showInfo(std::string_view templateName, int okId) {
    ReportDialog dialog(templateName, {}, okId);
    services_.runModal(dialog);
}

void MainWindow::showHistory() {
    HistoryWindow window(services_, history_);
    services_.runModal(window);
}

} // namespace marvola
