// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/script/ScriptServices.h"

#include "persist/FileNames.h"
#include "persist/Utf8Decode.h"
#include "resources/OpenDialog.h"
#include "shell/game/Game.h"
#include "shell/platform/BenchHooks.h"
#include "shell/script/StateJson.h"
#include "ui/KeyboardRule.h"
#include "ui/KindName.h"
#include "ui/ShownText.h"
#include "ui/Template.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>

namespace marvola::script {

namespace {

using Json = nlohmann::ordered_json;

// Plays the dialogs over a line protocol instead of a screen: runModal() and runService() both
// lead to run(), which writes a JSON snapshot, reads a command and lets handle() pass it to the
// window's model, until the model has ended. A command may open another window, so run() nests and
// frames_ holds one entry per running window, the last one taking the commands. The same object
// answers random draws through draws_ and can pin the generator's clock.
constexpr int32_t kLastHundredth = 8639999;
constexpr std::size_t kQuotedCommandCharacters = 80;

// The start of an unknown command, so that a line of any length (a file fed
// in by mistake) gives an error line of a few bytes; a malformed byte counts
// as the one character it is written as.
std::string quotedCommand(std::string_view word) {
    std::size_t end = 0;
    for (std::size_t n = 0; n < kQuotedCommandCharacters && end < word.size(); ++n)
        persist::nextCodePoint(word, end);
    return std::string(word.substr(0, end));
}

// The whole word must be one number in range: 12x, +5 and an empty word are refused, as is a value
// too large for 64 bits.
bool parseInt(std::string_view s, int64_t& out) {
    if (s.empty())
        return false;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size();
}

} // namespace

ScriptServices::ScriptServices(std::istream& in, std::ostream& out, Random& random)
    : in_(in), out_(out), random_(random), originalClock_(random.clock()),
      draws_([this](const std::string& message) {
          // A misfit value is found at the draw that uses it, not at the draw command, so this
          // line may come in the middle of a later command.
          writeLine(Json{{"error", message}}.dump());
      }) {
    random_.setOverride(&draws_);
}

// The generator outlives the driver; it must not keep pointing into it.
ScriptServices::~ScriptServices() {
    random_.setOverride(nullptr);
    random_.setClock(originalClock_);
}

void ScriptServices::writeLine(const std::string& json) {
    out_ << json << '\n';
    // Flushed per line, so that a program waiting at the other end of a pipe sees the answer
    // before it sends its next command.
    out_.flush();
}

int ScriptServices::run(ui::DialogWindow& window, std::string name, bool isPicture) {
    frames_.push_back(Frame{&window, std::move(name), isPicture,
                            isPicture ? -1 : ui::keyboard::initialFocus(window)});
    // A destructor takes the frame off, so that this also happens when InputEnded is thrown
    // through nested calls.
    struct Pop {
        std::vector<Frame>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{frames_};
    bool waiting = false; // the snapshot of this wait is written
    while (!window.ended()) {
        // The frame is looked up afresh on each round: a nested run() may have grown frames_ and
        // moved its entries.
        settleFocus(frames_.back());
        if (!waiting)
            writeSnapshot();
        std::string line;
        // The end of the input leaves all nested run() calls at once; runScript() catches it.
        if (!std::getline(in_, line))
            throw InputEnded{};
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines and # comments change nothing and get no new snapshot; a refused command
        // does get one, after its error line.
        waiting = !handle(line);
    }
    return window.endCode();
}

int ScriptServices::runModal(ui::Dialog& dialog) {
    return resources::runFromTemplate(*this, dialog, [this](ui::DialogWindow& window) {
        run(window, std::string(window.tpl().name));
    });
}

int ScriptServices::runService(ui::ServiceWindow& box, bool isPicture) {
    ui::DialogWindow window(box.tpl(), box);
    window.open();
    return run(window, std::string(box.tpl().name), isPicture);
}

int ScriptServices::fileChoice(ui::FileMode mode, std::string_view caption, std::string& path) {
    ui::FileChoiceBox box(mode, caption, path);
    if (runService(box) != ui::kOk)
        return ui::kCancel;
    path = persist::withSavExtension(box.result());
    return ui::kOk;
}

void ScriptServices::notice(std::string_view text) {
    std::cerr << "marvola: " << text << '\n';
}

// Only sets a flag: the window keeps its frame and its focus, and just its name is left out of the
// snapshot's stack.
void ScriptServices::setMainWindowVisible(bool visible) {
    mainHidden_ = !visible;
}

void ScriptServices::showPicture(const ui::PictureView& view) {
    ui::PictureBox box(view.caption, pictureSize(view));
    runService(box, true);
}

// Runs before each read, since the last command may have disabled the focused control or asked for
// another focus. A focus that is no longer a stop moves on to the next stop from its own place; an
// index outside the list starts from kNone.
void ScriptServices::settleFocus(Frame& frame) {
    ui::DialogWindow& w = *frame.window;
    if (const auto asked = w.takeFocusRequest())
        frame.focus = *asked;
    if (frame.isPicture)
        return;
    const auto& controls = w.controls();
    const bool valid = frame.focus >= 0 && frame.focus < static_cast<int>(controls.size());
    if (!valid || !ui::keyboard::takesFocus(controls[static_cast<std::size_t>(frame.focus)]))
        frame.focus = ui::keyboard::nextStop(w, valid ? frame.focus : ui::keyboard::kNone, 1);
}

void ScriptServices::writeSnapshot() {
    const Frame& top = frames_.back();
    const ui::DialogWindow& w = *top.window;
    Json controls = Json::array();
    for (const auto& c : w.controls()) {
        Json item;
        item["id"] = c.tpl->id;
        item["kind"] = top.isPicture ? "picture" : std::string(ui::kindName(*c.tpl));
        item["text"] =
            c.tpl->kind == ui::ControlKind::Icon ? std::string(c.tpl->text) : ui::shownText(w, c);
        if (c.tpl->kind == ui::ControlKind::Radio)
            item["checked"] = c.checked;
        // Written only when false; a reader takes a control without this key as enabled.
        if (!c.enabled)
            item["enabled"] = false;
        controls.push_back(std::move(item));
    }
    // Menu entries follow the controls in the same list, because click takes both by id; entries
    // with id 0 are left out.
    if (const auto* menu = w.menu())
        for (const auto& popup : menu->popups)
            for (const auto& entry : popup.items)
                if (entry.id != 0)
                    controls.push_back(Json{{"id", entry.id},
                                            {"kind", "menu"},
                                            {"text", ui::shownMenuText(*menu, entry.text)}});
    Json stack = Json::array();
    for (std::size_t i = 0; i < frames_.size(); ++i)
        if (!(mainHidden_ && frames_[i].name == "MARVOLA"))
            stack.push_back(frames_[i].name);
    Json snapshot;
    snapshot["window"] = top.name;
    snapshot["caption"] = ui::shownCaption(w.tpl());
    snapshot["controls"] = std::move(controls);
    snapshot["stack"] = std::move(stack);
    // The frame keeps an index into the controls, but the snapshot gives the control's id, or null
    // when none has the focus.
    if (top.focus >= 0 && top.focus < static_cast<int>(w.controls().size()))
        snapshot["focus"] = w.controls()[static_cast<std::size_t>(top.focus)].tpl->id;
    else
        snapshot["focus"] = nullptr;
    // Bytes that are not valid UTF-8 become replacement characters; the default handler would
    // throw.
    writeLine(snapshot.dump(-1, ' ', false, Json::error_handler_t::replace));
    benchFirstFrameDrawn();
}

bool ScriptServices::handle(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#')
        return false;
    const std::string body = line.substr(first);
    // Only the first space splits, so the rest keeps its own spaces: a text to type may contain
    // them, even at its start.
    const auto space = body.find(' ');
    const std::string word = body.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : body.substr(space + 1);
    Frame& top = frames_.back();
    std::string error;
    bool ok = false;
    if (word == "click")
        ok = click(top, rest, error);
    else if (word == "type")
        ok = type(top, rest, error);
    else if (word == "close") {
        top.window->close();
        ok = true;
    } else if (word == "state")
        ok = state(error);
    else if (word == "clock")
        ok = clock(rest, error);
    else if (word == "draw") {
        std::istringstream words(rest);
        std::vector<std::string> values;
        for (std::string v; words >> v;)
            values.push_back(v);
        ok = draws_.enqueue(values, error);
    } else
        error = "unknown command: " + quotedCommand(word);
    if (!ok)
        writeLine(Json{{"error", error}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    return true;
}

bool ScriptServices::click(Frame& frame, const std::string& arg, std::string& error) {
    int64_t id = 0;
    if (!parseInt(arg, id)) {
        error = "click: not a control id: " + arg;
        return false;
    }
    ui::DialogWindow& w = *frame.window;
    const int cid = static_cast<int>(id);
    if (frame.isPicture) {
        if (cid != 0) {
            error = "click: no control " + arg;
            return false;
        }
        w.end(ui::kOk);
        return true;
    }
    // An id beyond int would change when cast, 4294967297 to 1, so the round trip is checked
    // first. The menu is asked before the controls, and a menu command does not set the frame's
    // focus.
    if (id == static_cast<int64_t>(cid) && w.hasMenuCommand(cid)) {
        w.click(cid);
        return true;
    }
    const ui::ControlState* c = id == static_cast<int64_t>(cid) ? w.find(cid) : nullptr;
    if (c == nullptr) {
        error = "click: no control " + arg;
        return false;
    }
    if (!ui::isClickable(c->tpl->kind)) {
        error = "click: control " + arg + " is not a button or radio button";
        return false;
    }
    if (!c->enabled) {
        error = "click: control " + arg + " is disabled";
        return false;
    }
    // A click takes the focus along, as the pointer does on the desktop.
    frame.focus = static_cast<int>(c - w.controls().data());
    // Passed on last: the click may open a window, and the run() for it can move the entries of
    // frames_, after which frame must not be touched.
    w.click(cid);
    return true;
}

bool ScriptServices::type(Frame& frame, const std::string& rest, std::string& error) {
    const auto space = rest.find(' ');
    const std::string idText = rest.substr(0, space);
    const std::string text = space == std::string::npos ? "" : rest.substr(space + 1);
    int64_t id = 0;
    if (!parseInt(idText, id)) {
        error = "type: not a control id: " + idText;
        return false;
    }
    ui::DialogWindow& w = *frame.window;
    const int cid = static_cast<int>(id);
    const ui::ControlState* c = id == static_cast<int64_t>(cid) ? w.find(cid) : nullptr;
    if (c == nullptr || frame.isPicture) {
        error = "type: no control " + idText;
        return false;
    }
    if (c->tpl->kind != ui::ControlKind::Edit) {
        error = "type: control " + idText + " is not an edit control";
        return false;
    }
    if (!c->enabled) {
        error = "type: control " + idText + " is disabled";
        return false;
    }
    frame.focus = static_cast<int>(c - w.controls().data());
    w.type(cid, text);
    return true;
}

bool ScriptServices::clock(const std::string& arg, std::string& error) {
    int64_t t = 0;
    // A day has 24 times 360000 = 8640000 hundredths of a second, so 8639999 is the last one.
    if (!parseInt(arg, t) || t < 0 || t > kLastHundredth) {
        error = "clock: not a time of day from 0 to 8639999: " + arg;
        return false;
    }
    pinned_.set(static_cast<int32_t>(t));
    // From here on the time stands still until another clock command; the destructor puts the
    // original clock back.
    random_.setClock(pinned_);
    return true;
}

bool ScriptServices::state(std::string& error) {
    const GameState* game = game_ != nullptr ? game_->state() : nullptr;
    const History* history = game_ != nullptr ? game_->history() : nullptr;
    // Refused before setGame() has been called, and while the game has no state or no history to
    // show.
    if (game == nullptr || history == nullptr) {
        error = "state: no game is running yet";
        return false;
    }
    writeLine(Json{{"state", stateToJson(*game, *history)}}.dump(-1, ' ', false,
                                                                 Json::error_handler_t::replace));
    return true;
}

} // namespace marvola::script
