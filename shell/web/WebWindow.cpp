// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/WebWindow.h"

#include "ui/KeyboardRule.h"
#include "ui/Mnemonic.h"

#include <nlohmann/json.hpp>

namespace marvola::web {

namespace kb = ui::keyboard;

Event parseEvent(const std::string& json) {
    Event e;
    const auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object())
        return e;
    const auto text = [&j](const char* name) {
        const auto it = j.find(name);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const auto number = [&j](const char* name, int fallback) {
        const auto it = j.find(name);
        return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    const auto flag = [&j](const char* name) {
        const auto it = j.find(name);
        return it != j.end() && it->is_boolean() && it->get<bool>();
    };
    const std::string t = text("t");
    if (t == "click")
        e.kind = Event::Kind::Click;
    else if (t == "type")
        e.kind = Event::Kind::Type;
    else if (t == "key")
        e.kind = Event::Kind::Key;
    else if (t == "focus")
        e.kind = Event::Kind::Focus;
    else if (t == "menu")
        e.kind = Event::Kind::Menu;
    else if (t == "close")
        e.kind = Event::Kind::Close;
    else if (t == "chronicle")
        e.kind = Event::Kind::Chronicle;
    e.index = number("i", -1);
    e.id = number("id", 0);
    e.text = e.kind == Event::Kind::Key ? text("key") : text("text");
    e.depth = number("w", -1);
    e.serial = number("s", -1);
    e.shift = flag("shift");
    e.alt = flag("alt");
    return e;
}

WebWindow::WebWindow(ui::DialogWindow& window) : window_(window) {}

bool WebWindow::valid(int index) const {
    return index >= 0 && index < static_cast<int>(window_.controls().size());
}

void WebWindow::start() {
    // A dialog that moves the focus while it sets itself up has the last word.
    focusOn(window_.takeFocusRequest().value_or(kb::initialFocus(window_)));
}

void WebWindow::focusOn(int index) {
    if (valid(index))
        focus_ = index;
}

void WebWindow::sync() {
    if (const auto request = window_.takeFocusRequest())
        focusOn(*request);
    if (!valid(focus_) || !kb::takesFocus(window_.controls()[static_cast<std::size_t>(focus_)]))
        focusOn(kb::nextStop(window_, focus_, 1));
}

void WebWindow::press(int index) {
    if (!valid(index))
        return;
    const auto& c = window_.controls()[static_cast<std::size_t>(index)];
    if (!c.enabled || c.tpl->id == ui::kNoId || !ui::isClickable(c.tpl->kind))
        return;
    focus_ = index;
    window_.click(c.tpl->id);
}

bool WebWindow::handle(const Event& event) {
    bool used = true;
    switch (event.kind) {
    case Event::Kind::Click:
        press(event.index);
        break;
    case Event::Kind::Type:
        if (valid(event.index)) {
            const auto& c = window_.controls()[static_cast<std::size_t>(event.index)];
            if (c.enabled && c.tpl->kind == ui::ControlKind::Edit) {
                focus_ = event.index;
                window_.type(c.tpl->id, event.text);
            }
        }
        break;
    case Event::Kind::Focus:
        if (valid(event.index) &&
            kb::takesFocus(window_.controls()[static_cast<std::size_t>(event.index)]))
            focus_ = event.index;
        break;
    case Event::Kind::Menu:
        if (window_.hasMenuCommand(event.id))
            window_.click(event.id);
        break;
    case Event::Kind::Close:
        window_.close();
        break;
    case Event::Kind::Key:
        used = key(event);
        break;
    case Event::Kind::Chronicle:
    case Event::Kind::None:
        used = false;
        break;
    }
    if (!window_.ended())
        sync();
    return used;
}

bool WebWindow::key(const Event& event) {
    const std::string& k = event.text;
    if (event.alt) {
        const int target = kb::mnemonicTarget(window_, ui::foldLetter(k));
        press(target);
        return target != kb::kNone;
    }
    if (k == "Tab") {
        focusOn(kb::nextStop(window_, focus_, event.shift ? -1 : 1));
        return true;
    }
    if (k == "Enter") {
        press(kb::enterTarget(window_, focus_));
        // Enter in a field never reaches the browser, which might send a form.
        return true;
    }
    if (k == " ") {
        const int target = kb::spaceTarget(window_, focus_);
        press(target);
        return target != kb::kNone;
    }
    if (k == "Escape") {
        if (kb::escapeCloses(window_))
            window_.close();
        return true;
    }
    const kb::Arrow arrows[] = {kb::Arrow::Up, kb::Arrow::Down, kb::Arrow::Left, kb::Arrow::Right};
    const char* names[] = {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"};
    for (int i = 0; i < 4; ++i)
        if (k == names[i]) {
            const int target = kb::arrowTarget(window_, focus_, arrows[i]);
            if (target == kb::kNone)
                return false;
            focusOn(target);
            if (kb::arrowPresses(window_, target))
                press(target);
            return true;
        }
    return false;
}

} // namespace marvola::web
