// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tui/TuiServices.h"

#include "resources/OpenDialog.h"
#include "shell/platform/BenchHooks.h"
#include "shell/tui/Colors.h"
#include "shell/tui/FileChooser.h"
#include "shell/tui/FrameDump.h"
#include "shell/tui/ScreenUpdate.h"
#include "shell/tui/ServiceLayout.h"
#include "shell/tui/StatusLine.h"
#include "ui/Translate.h"
#include "ui/Utf8.h"

#include <fmt/format.h>

#include <algorithm>

namespace marvola::tui {

namespace {

constexpr std::string_view kPictureHint = N_(" Enter, Leertaste, Esc oder ein Klick: weiter");

// A notice stays this long; a key takes it away once it has been up for a
// moment, not before, so that a key typed ahead does not hide it unseen.
constexpr auto kNoticeShown = std::chrono::seconds(12);
constexpr auto kNoticeFirm = std::chrono::milliseconds(1500);

void drawHintLine(std::string_view text, Role role) {
    const std::string shown = ui::utf8Prefix(text, static_cast<std::size_t>(std::max(0, COLS)));
    wattrset(stdscr, static_cast<int>(attrFor(role)));
    mvwaddnstr(stdscr, LINES - 1, 0, shown.data(), static_cast<int>(shown.size()));
    wattrset(stdscr, A_NORMAL);
}

void drawDesktop(std::string_view hint, std::string_view notice) {
    wbkgdset(stdscr, ' ' | attrFor(Role::Desktop));
    werase(stdscr);
    if (!notice.empty())
        drawHintLine(notice, Role::Warning);
    else if (!hint.empty())
        drawHintLine(hint, Role::Desktop);
    wnoutrefresh(stdscr);
}

// The bottom row is the hint line's, which a dialog must leave free.
int dialogRows() {
    return std::max(0, LINES - 1);
}

// Worded once; on a narrow screen it wraps, and where even that does not fit
// the last line that shows ends in an ellipsis. Returns the cell of its first
// letter.
Cell drawTooSmall(int needCols, int needRows) {
    const std::string text = fmt::format(
        fmt::runtime(
            ui::tr("Das Fenster ist zu klein: bitte auf mindestens {} x {} Zeichen vergrößern.")),
        needCols, needRows);
    wbkgdset(stdscr, ' ' | attrFor(Role::Warning));
    werase(stdscr);
    wattrset(stdscr, static_cast<int>(attrFor(Role::Warning)));
    const int width = std::max(1, COLS);
    auto lines = ui::wrapText(text, width);
    const int room = std::max(1, LINES - 1);
    if (static_cast<int>(lines.size()) > room) {
        lines.resize(static_cast<std::size_t>(room));
        std::string& last = lines.back();
        last = ui::utf8Prefix(last, static_cast<std::size_t>(std::max(0, width - 1))) + "…";
    }
    const int top = std::max(0, (room - static_cast<int>(lines.size())) / 2);
    Cell first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string shown = ui::utf8Prefix(lines[i], static_cast<std::size_t>(width));
        const int col = std::max(0, (COLS - static_cast<int>(ui::utf8Length(shown))) / 2);
        mvwaddnstr(stdscr, top + static_cast<int>(i), col, shown.c_str(),
                   static_cast<int>(shown.size()));
        if (i == 0)
            first = {top, col};
    }
    return first;
}

} // namespace

bool TuiServices::fits() const {
    for (const auto* layer : stack_)
        if (!layer->hidden() &&
            (layer->geometry().rows > dialogRows() || layer->geometry().cols > COLS))
            return false;
    return true;
}

// The main window's caption line stays in sight above the dialogs on it, and
// above it the status line where there is room: the dialogs go below the
// caption, given up rows where they must, and the main window moves up as far
// as the tallest of them needs. Where even that does not fit they are centred
// on the screen as ever.
void TuiServices::layoutAll() {
    if (picture_ != nullptr)
        picture_->detach();
    for (auto* layer : stack_)
        layer->detach();
    const int rows = dialogRows();
    DialogLayer* main = stack_.empty() ? nullptr : stack_.front();
    const bool keepCaption =
        main != nullptr && stack_.size() > 1 && !main->hidden() && main->window().tpl().titleBar;
    int mainTop = -1;
    statusShown_ = false;
    if (keepCaption) {
        main->fit(rows);
        const int mainRows = main->geometry().rows;
        for (const int statusRows : {1, 0}) {
            int tallest = 0;
            for (std::size_t i = 1; i < stack_.size(); ++i) {
                stack_[i]->fit(rows - statusRows - 1);
                if (!stack_[i]->hidden())
                    tallest = std::max(tallest, stack_[i]->geometry().rows);
            }
            if (tallest > rows - statusRows - 1 || mainRows > rows - statusRows)
                continue;
            mainTop =
                std::max(statusRows, std::min(centredOrigin(rows, mainRows), rows - 1 - tallest));
            statusShown_ = statusRows == 1;
            break;
        }
    }
    if (mainTop < 0)
        for (auto* layer : stack_)
            layer->fit(rows);
    tooSmall_ = !fits();
    if (!tooSmall_)
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            DialogLayer* layer = stack_[i];
            int top = -1;
            if (mainTop >= 0)
                top = i == 0 ? mainTop
                             : std::max(mainTop + 1, centredOrigin(rows, layer->geometry().rows));
            layer->attach(rows, COLS, top);
        }
    // The picture shrinks to any screen, so it shows even when the dialogs
    // beneath do not fit.
    if (picture_ != nullptr)
        picture_->attach(LINES, COLS);
}

void TuiServices::drawAll() {
    if (tooSmall_) {
        int rows = 0, cols = 0;
        for (const auto* layer : stack_)
            if (!layer->hidden()) {
                rows = std::max(rows, layer->geometry().rows);
                cols = std::max(cols, layer->geometry().cols);
            }
        Cell cursor = drawTooSmall(cols, rows + 1);
        wattrset(stdscr, A_NORMAL);
        if (!notice_.empty())
            drawHintLine(" " + notice_, Role::Desktop);
        wnoutrefresh(stdscr);
        if (picture_ != nullptr) {
            cursor = picture_->draw();
            update_panels();
        }
        sendFrame(cursor);
        return;
    }
    // A picture may fill the whole screen, the hint's line included.
    std::string hint;
    if (picture_ != nullptr) {
        if (!picture_->contains(LINES - 1, COLS / 2))
            hint = ui::tr(kPictureHint);
    } else if (!stack_.empty()) {
        hint = stack_.back()->hint();
    }
    drawDesktop(hint, notice_.empty() ? std::string() : " " + ui::shown(notice_) + " ");
    if (statusShown_ && stack_.size() > 1) {
        // Read anew at every frame: each deal changes the figures at once.
        const std::string shown =
            statusLine(stack_.front()->window(), stack_.back()->window(), COLS);
        wattrset(stdscr, static_cast<int>(attrFor(Role::Desktop)));
        mvwaddnstr(stdscr, 0, 0, shown.data(), static_cast<int>(shown.size()));
        wattrset(stdscr, A_NORMAL);
        wnoutrefresh(stdscr);
    }
    Cell cursor;
    for (auto* layer : stack_)
        cursor = layer->draw(layer == stack_.back() && picture_ == nullptr, &pairs());
    if (picture_ != nullptr)
        cursor = picture_->draw();
    update_panels();
    // The cursor stands on what has the focus, for the screen readers that
    // follow it, whether or not it shows.
    sendFrame(cursor);
    dumpFirstFrame();
    benchFirstFrameDrawn();
}

void TuiServices::show(ui::DialogWindow& window, const std::function<void(DialogLayer&)>& bind) {
    DialogLayer layer(window);
    if (bind)
        bind(layer);
    layer.start();
    if (stack_.empty())
        layer.setHidden(!mainVisible_);
    stack_.push_back(&layer);
    clicks_.windowChanged();
    struct Pop {
        TuiServices& services;
        ~Pop() {
            services.stack_.pop_back();
            services.clicks_.windowChanged();
            // The window beneath may fit where this one did not.
            if (services.tooSmall_)
                services.layoutAll();
        }
    } pop{*this};
    layoutAll();
    while (!window.ended()) {
        drawAll();
        const Input in = nextInput();
        if (in.key == Key::None)
            continue;
        if (in.key == Key::Resize) {
            layoutAll();
            continue;
        }
        // While nothing shows, the ways out still work: Esc closes the window
        // on top where it would, Ctrl-C asks to end.
        if (tooSmall_ && in.key != Key::Escape && in.key != Key::CtrlC)
            continue;
        if (!pointerPasses(in))
            continue;
        // A menu that opens takes the presses as a window of its own; one that
        // closes opened nothing, and the window beneath takes them at once.
        const bool menuWasOpen = layer.menu() != nullptr && layer.menu()->isOpen();
        layer.handle(in);
        if (!menuWasOpen && layer.menu() != nullptr && layer.menu()->isOpen())
            clicks_.windowChanged();
    }
}

int TuiServices::runService(ui::ServiceWindow& box, const std::function<void(DialogLayer&)>& bind) {
    ui::DialogWindow window(box.tpl(), box);
    window.open();
    if (!window.ended())
        show(window, bind);
    return window.endCode();
}

int TuiServices::runModal(ui::Dialog& dialog) {
    return resources::runFromTemplate(*this, dialog,
                                      [this](ui::DialogWindow& window) { show(window); });
}

int TuiServices::question(std::string_view text, std::string_view caption) {
    ui::QuestionBox box(text, caption);
    layOutQuestion(box);
    return runService(box) == ui::kOk ? ui::kOk : ui::kCancel;
}

void TuiServices::error(std::string_view text, std::string_view caption) {
    ui::ErrorBox box(text, caption);
    layOutError(box);
    runService(box);
}

int TuiServices::textInput(std::string_view caption, std::string_view prompt, std::string& buffer,
                           int maxChars) {
    ui::TextInputBox box(caption, prompt, buffer, maxChars);
    layOutTextInput(box);
    if (runService(box) != ui::kOk)
        return ui::kCancel;
    buffer = box.result();
    return ui::kOk;
}

int TuiServices::fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) {
    ui::FileChoiceBox box(mode, caption, chooserStart(path).field);
    FileChooser chooser(*this, box, path, dialogRows());
    if (runService(box, [&](DialogLayer& layer) { chooser.bind(layer); }) != ui::kOk)
        return ui::kCancel;
    path = chooser.result();
    return ui::kOk;
}

void TuiServices::setMainWindowVisible(bool visible) {
    mainVisible_ = visible;
    if (!stack_.empty())
        stack_.front()->setHidden(!visible);
    clicks_.windowChanged();
    layoutAll();
}

namespace {

bool closesPicture(const Input& in, const PictureLayer& picture) {
    switch (in.key) {
    case Key::Escape:
    case Key::CtrlC:
    case Key::Enter:
        return true;
    case Key::Char:
        return in.text == " ";
    case Key::Click:
        return picture.contains(in.row, in.col);
    default:
        return false;
    }
}

} // namespace

PairCache& TuiServices::pairs() {
    if (!pairs_) {
        // Pair numbers beyond a short cannot be given to setcchar.
        const int last = std::min(COLOR_PAIRS, 32768);
        pairs_.emplace(firstFreePair(), coloursInUse() ? last - firstFreePair() : 0);
    }
    return *pairs_;
}

void TuiServices::showPicture(const ui::PictureView& view) {
    PictureLayer picture(view, pairs());
    picture_ = &picture;
    clicks_.windowChanged();
    struct Drop {
        TuiServices& services;
        ~Drop() {
            services.picture_ = nullptr;
            services.clicks_.windowChanged();
        }
    } drop{*this};
    layoutAll();
    for (;;) {
        drawAll();
        const Input in = nextInput();
        if (in.key == Key::Resize) {
            layoutAll();
            continue;
        }
        if (!pointerPasses(in))
            continue;
        if (closesPicture(in, picture))
            break;
    }
}

void TuiServices::beep() {
    ::beep();
}

void TuiServices::notice(std::string_view text) {
    notice_ = ui::shown(text);
    noticeSince_ = Clock::now();
}

Input TuiServices::nextInput() {
    const auto asked = Clock::now();
    Input in;
    if (notice_.empty()) {
        in = readInput();
    } else {
        const auto until = noticeSince_ + kNoticeShown;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        in = readInput(static_cast<int>(std::max<long long>(left.count(), 0)));
        const auto now = Clock::now();
        if (now >= until ||
            (in.key != Key::None && in.key != Key::Resize && now >= noticeSince_ + kNoticeFirm))
            notice_.clear();
    }
    // An input that was waiting when it was asked for came while the program
    // was busy (making the window now on top, say): no earlier than the input
    // before it was taken, and before the window showed, so it was never aimed
    // at it. It counts from then for the double click.
    const auto now = Clock::now();
    inputAt_ = now - asked < std::chrono::milliseconds(5) ? inputTaken_ : now;
    inputTaken_ = now;
    return in;
}

bool TuiServices::pointerPasses(const Input& in) {
    if (in.key == Key::Release)
        return clicks_.release();
    if (in.key != Key::Click)
        return true;
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(inputAt_.time_since_epoch()).count();
    const bool passes = clicks_.press({ms, in.col, in.row});
    if (passes && in.text == "up")
        clicks_.release(); // the terminal told press and release as one
    return passes;
}

} // namespace marvola::tui
