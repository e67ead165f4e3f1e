// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/WebServices.h"

#include "ui/Translate.h"

#include "persist/Autosave.h"
#include "persist/FileNames.h"
#include "persist/HistoryFile.h"
#include "persist/SavedGame.h"
#include "resources/OpenDialog.h"
#include "shell/game/Game.h"
#include "shell/web/Spoken.h"
#include "sim/GameState.h"
#include "ui/ServiceWindows.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

namespace marvola::web {

namespace fs = std::filesystem;

namespace {

// Uses the error code instead of exceptions, as a file may vanish between the listing of its
// folder and this question.
std::optional<fs::file_time_type> writtenAt(const fs::path& path) {
    std::error_code ec;
    const auto t = fs::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return t;
}

// The saved games of one folder, newest first.
std::vector<std::string> savesIn(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    // Both the opening and each step report through ec, so a folder that does not exist gives an
    // empty list, and an error on the way ends the loop with the games found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code typeError;
        if (p.extension() == ".sav" && it->is_regular_file(typeError))
            found.emplace_back(writtenAt(p).value_or(fs::file_time_type{}), p.string());
    }
    // Files with the same time are ordered by path, so the list does not depend on the order in
    // which the folder is read.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> paths;
    for (auto& f : found)
        paths.push_back(std::move(f.second));
    return paths;
}

// The text with every path in the folder named by the file's name alone.
std::string withoutFolder(std::string text, const fs::path& folder) {
    // Joining with an empty name adds the closing separator, so the prefix of a folder /a/saves is
    // /a/saves/ and the text /a/saves/x.sav becomes x.sav. After an erase the search goes on at
    // the same place, where the rest of the text now begins.
    const std::string prefix = (folder / "").string();
    for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
        text.erase(at, prefix.size());
    return text;
}

bool isPlainKey(const Event& e, std::string_view name) {
    return e.kind == Event::Kind::Key && !e.alt && e.text == name;
}

} // namespace

// Tells whether a file was written between two calls: writing in place changes its time, moving
// another file over it changes its inode number. The time is joined into nanoseconds: 5 s and 20
// ns give 5000000020. No value means that the file could not be queried, as when it does not
// exist.
std::optional<WebServices::FileIdentity> WebServices::identityOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(info.st_ino),
                        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL +
                            info.st_mtim.tv_nsec};
}

WebServices::WebServices(Page& page, fs::path savesFolder)
    : page_(page), saves_(std::move(savesFolder)) {}

// The player's own saves come first, then the autosaves. Each group is newest first by itself; the
// two are not merged by time.
std::vector<std::string> WebServices::storedGames() const {
    auto games = savesIn(saves_);
    for (auto& a : savesIn(persist::autosaveFolder()))
        games.push_back(std::move(a));
    return games;
}

// Runs before each wait for an event. A save chosen earlier is offered first, because the game has
// had its chance to write it by now. The files are kept last, so whatever the last event wrote
// gets into the browser's storage.
void WebServices::publish() {
    offerWrittenSave();
    std::vector<ShownWindow> shown;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        const Frame& f = *stack_[i];
        ShownWindow s;
        s.window = &f.window.window();
        s.serial = f.serial;
        s.focus = f.window.focus();
        s.service = f.service;
        // The main window is hidden only while another one lies above it; alone on the stack it is
        // shown even if mainHidden_ is set, so that the page is never left without a visible
        // window.
        s.hidden = i == 0 && mainHidden_ && stack_.size() > 1;
        s.picture = f.picture;
        s.pictureKey = f.pictureKey;
        s.files = f.files;
        s.fileDetails = f.fileDetails;
        shown.push_back(std::move(s));
    }
    // There may be no game yet, or one without a state; either counts as having nothing unsaved.
    const GameState* state = game_ != nullptr ? game_->state() : nullptr;
    page_.show(
        snapshotJson(shown, state != nullptr && state->gameDirty, notice_, noticeNumber_, said_));
    page_.keepFiles();
}

// The modal loop of one window. Handling an event may open another window, which runs its own loop
// in a nested call; the frame therefore lives in this call, and stack_ holds only a pointer to it.
// The call returns once the window has ended.
int WebServices::run(ui::DialogWindow& window, bool service, const ui::PictureView* picture,
                     std::vector<std::string> files, std::vector<std::string> fileDetails) {
    Frame frame{WebWindow(window),     ++opened_, service, picture, {}, std::move(files),
                std::move(fileDetails)};
    if (picture != nullptr && picture->picture != nullptr) {
        const ui::Picture& p = *picture->picture;
        // Made from caption and size: "Markt" at 320 by 200 gives Markt320x200. A picture shown
        // again has the same key, so its pixels cross to the page only once; they must go before
        // the first snapshot that names them.
        frame.pictureKey = std::string(picture->caption) + std::to_string(p.width) + "x" +
                           std::to_string(p.height);
        if (std::find(picturesSent_.begin(), picturesSent_.end(), frame.pictureKey) ==
            picturesSent_.end()) {
            page_.picture(frame.pictureKey, p);
            picturesSent_.push_back(frame.pictureKey);
        }
    }
    stack_.push_back(&frame);
    // Takes the frame off the stack on every way out, exceptions included; otherwise stack_ would
    // keep a pointer to a dead frame.
    struct Pop {
        std::vector<Frame*>& stack;
        ~Pop() { stack.pop_back(); }
    } pop{stack_};
    frame.window.start();
    while (!window.ended()) {
        publish();
        const Event e = parseEvent(page_.nextEvent());
        // Drops events aimed at another state of the page. A click sent while two windows were
        // open has depth 2 and is ignored once only one is left; a serial must name this very
        // window. Negative values mean that the event does not say, and it passes.
        if ((e.depth >= 0 && e.depth != static_cast<int>(stack_.size())) ||
            (e.serial >= 0 && e.serial != frame.serial))
            continue;
        // The chronicle is offered from whichever window is on top, and the window itself never
        // sees the event.
        if (e.kind == Event::Kind::Chronicle) {
            offerChronicle();
            continue;
        }
        if (picture != nullptr) {
            // A click into the picture, Enter, Space, Esc or the close box: go on.
            if (e.kind == Event::Kind::Click || e.kind == Event::Kind::Close ||
                isPlainKey(e, "Enter") || isPlainKey(e, " ") || isPlainKey(e, "Escape"))
                window.end(ui::kOk);
            continue;
        }
        // The texts must be taken before the event is handled, as spokenAfter compares them with
        // those afterwards. A changed opened_ shows that the event opened at least one window,
        // which has closed again by the time handle returns.
        const ui::accessible::Texts before = ui::accessible::texts(window);
        const int openedBefore = opened_;
        frame.window.handle(e);
        if (window.ended())
            continue;
        if (std::string text =
                spokenAfter(window, before, opened_ != openedBefore, e.kind == Event::Kind::Type);
            !text.empty())
            said_ = {std::move(text), said_.number + 1};
    }
    return window.endCode();
}

// The lambda drops the end code of run; the result of the dialog is what runFromTemplate returns.
int WebServices::runModal(ui::Dialog& dialog) {
    return resources::runFromTemplate(*this, dialog,
                                      [this](ui::DialogWindow& window) { run(window, false); });
}

int WebServices::runService(ui::ServiceWindow& box, std::vector<std::string> files,
                            std::vector<std::string> fileDetails) {
    // The window refers to the box and its template, so the caller's box has to live until run
    // returns.
    ui::DialogWindow window(box.tpl(), box);
    window.open();
    return run(window, true, nullptr, std::move(files), std::move(fileDetails));
}

// Who plays a stored game, in which year: read by the loader itself, so that
// the page needs to know nothing of the file's lines.
std::string WebServices::detailsOf(const std::string& path) {
    // Loads into a game of its own, so the running one is not touched. A file the loader refuses
    // gives an empty detail but stays in the list.
    GameState game;
    if (persist::loadGame(game, path) != persist::LoadResult::Loaded)
        return {};
    std::string year = ui::shown(game.yearLabel());
    while (!year.empty() && year.back() == ' ')
        year.pop_back();
    return game.playerName.empty() ? year : game.playerName + " · " + year;
}

// Only the last part of the name counts: /x/alt.sav is stored as alt.sav in the folder of saves,
// so a typed path cannot lead out of it. Names that leave nothing usable give an empty path, which
// fileChoice treats as a cancel.
std::string WebServices::savePathFor(const std::string& chosen) const {
    // The page has one folder of saves; whatever folder a typed name holds,
    // the file goes there.
    const std::string name = persist::withSavExtension(fs::path(chosen).filename().string());
    if (name.empty() || name == ".sav" || name == "." || name == "..")
        return {};
    return (saves_ / name).string();
}

int WebServices::fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) {
    const bool open = mode == ui::FileMode::Open;
    // Made here, not at start: the page fills the storage only after the
    // program has started.
    std::error_code made;
    fs::create_directories(saves_, made);
    // The player knows the stored games by their names; the folders they lie
    // in are the page's own, and a save goes into the saves whatever it names.
    std::string proposed = open ? path : fs::path(path).filename().string();
    // Each round lists the stored games afresh and ends with a choice, a cancel or, after a
    // refused replacement, another round. The caller's path is changed only when the result is
    // kOk.
    for (;;) {
        std::vector<std::string> offered = open ? storedGames() : std::vector<std::string>{};
        std::vector<std::string> details;
        for (const std::string& game : offered)
            details.push_back(detailsOf(game));
        ui::FileChoiceBox box(mode, caption, proposed);
        if (runService(box, offered, std::move(details)) != ui::kOk)
            return ui::kCancel;
        const std::string& chosen = box.result();
        std::string target;
        // An offered game is taken by its full path, since autosaves lie in another folder and
        // savePathFor would turn them into a file among the saves. Any other name, such as that of
        // an upload, is looked for among the saves.
        if (open && std::find(offered.begin(), offered.end(), chosen) != offered.end())
            target = chosen;
        else
            target = savePathFor(chosen);
        if (target.empty())
            return ui::kCancel;
        // As in every front end, a stored game is replaced only when the player
        // says so; otherwise the choice is offered again.
        std::error_code ec;
        if (!open && fs::exists(target, ec) &&
            question(ui::service::replaceQuestion(fs::path(target).filename().string()), caption) !=
                ui::kOk) {
            // Keeps the name the player entered, so it can be edited in the next round instead of
            // typed again.
            proposed = chosen;
            continue;
        }
        path = target;
        // Notes the file as it is before the game writes it; offerWrittenSave compares against
        // this. For a new file there is no identity yet.
        if (!open)
            pendingSave_ = PendingSave{target, identityOf(target)};
        return ui::kOk;
    }
}

// A file the game names in a message is one of the stored games, known by its
// name: the page's folders mean nothing to the player.
void WebServices::error(std::string_view text, std::string_view caption) {
    BoxServices::error(
        withoutFolder(withoutFolder(std::string(text), saves_), persist::autosaveFolder()),
        caption);
}

// Looks just once for each chosen save: the note is cleared before the check, so a failed write is
// not offered later. The download is offered if the file exists and differs from its earlier
// identity; a new file always differs, as it had none.
void WebServices::offerWrittenSave() {
    if (!pendingSave_)
        return;
    const PendingSave save = *pendingSave_;
    pendingSave_.reset();
    const auto now = identityOf(save.path);
    if (now && now != save.before)
        page_.offerDownload(save.path.string());
}

void WebServices::offerChronicle() {
    const GameState* state = game_ != nullptr ? game_->state() : nullptr;
    const History* history = game_ != nullptr ? game_->history() : nullptr;
    if (state == nullptr || history == nullptr)
        return;
    const fs::path sav = persist::proposedSaveName(state->playerName);
    // Only the file name is taken from the history path; the file itself goes to the temporary
    // folder, so no stored chronicle is overwritten by the download.
    const fs::path file = fs::temp_directory_path() / persist::historyPathFor(sav).filename();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << persist::encodeHistory(*history, *state);
    // Closing flushes the buffered rest, so it has to come before the test: a write that fails
    // only now, or a file that never opened, then leads to the notice instead of a download.
    out.close();
    if (out)
        page_.offerDownload(file.string());
    else
        notice(N_("Die Chronik ließ sich nicht schreiben."));
}

// Only remembered here; the page learns of it with the next publish.
void WebServices::setMainWindowVisible(bool visible) {
    mainHidden_ = !visible;
}

void WebServices::showPicture(const ui::PictureView& view) {
    ui::PictureBox box(view.caption, pictureSize(view));
    ui::DialogWindow window(box.tpl(), box);
    window.open();
    // The view is passed on by address and read at every publish, so it must stay valid until the
    // player closes the picture. It does not count as a service window, and its end code is not
    // needed.
    run(window, false, &view);
}

void WebServices::notice(std::string_view text) {
    notice_ = std::string(text);
    // Counted up even for the same text, so that a repeated notice is new to the page. It appears
    // with the next snapshot.
    ++noticeNumber_;
}

} // namespace marvola::web
