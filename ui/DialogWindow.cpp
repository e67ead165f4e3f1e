// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DialogWindow.h"

#include "ui/Utf8.h"

#include <algorithm>

namespace marvola::ui {

DialogWindow::DialogWindow(const DialogTemplate& tpl, Dialog& dialog)
    : tpl_(&tpl), dialog_(&dialog), menu_(tpl.menu) {
    controls_.reserve(tpl.controls.size());
    for (const auto& c : tpl.controls)
        controls_.push_back(ControlState{&c, std::string(c.text), false, !hasStyle(c, Disabled)});
}

namespace {
int rank(ControlKind k) {
    switch (k) {
    case ControlKind::Radio:
    case ControlKind::Button:
    case ControlKind::Edit:
        return 2;
    case ControlKind::Group:
    case ControlKind::Frame:
        return 0;
    default:
        return 1;
    }
}
} // namespace

ControlState* DialogWindow::find(int id) {
    if (id == kNoId)
        return nullptr;
    ControlState* best = nullptr;
    for (auto& c : controls_)
        if (c.tpl->id == id && (best == nullptr || rank(c.tpl->kind) > rank(best->tpl->kind)))
            best = &c;
    return best;
}

const ControlState* DialogWindow::find(int id) const {
    return const_cast<DialogWindow*>(this)->find(id);
}

bool DialogWindow::hasMenuCommand(int id) const {
    if (menu_ == nullptr || id == 0)
        return false;
    for (const auto& popup : menu_->popups)
        for (const auto& item : popup.items)
            if (item.id == id)
                return true;
    return false;
}

void DialogWindow::open() {
    dialog_->setUp(*this);
}

void DialogWindow::click(int id) {
    if (auto* c = find(id); c != nullptr && c->tpl->kind == ControlKind::Radio)
        setChecked(id, true);
    dialog_->command(id, *this);
}

void DialogWindow::type(int id, std::string_view text) {
    if (auto* c = find(id))
        c->text = utf8Prefix(text, static_cast<std::size_t>(std::max(c->tpl->capacity, 0)));
}

void DialogWindow::close() {
    dialog_->closeRequested(*this);
}

void DialogWindow::setText(int id, std::string_view text) {
    if (auto* c = find(id))
        c->text = std::string(text);
}

std::string DialogWindow::text(int id, int maxChars) const {
    const auto* c = find(id);
    if (c == nullptr)
        return {};
    return utf8Prefix(c->text, static_cast<std::size_t>(maxChars < 0 ? 0 : maxChars));
}

void DialogWindow::setChecked(int id, bool checked) {
    auto* target = find(id);
    if (target == nullptr || target->tpl->kind != ControlKind::Radio)
        return;
    if (checked)
        for (auto& c : controls_)
            if (c.tpl->kind == ControlKind::Radio && c.tpl->group == target->tpl->group)
                c.checked = false;
    target->checked = checked;
}

bool DialogWindow::isChecked(int id) const {
    const auto* c = find(id);
    return c != nullptr && c->checked;
}

void DialogWindow::setEnabled(int id, bool enabled) {
    if (auto* c = find(id))
        c->enabled = enabled;
}

void DialogWindow::setFocus(int id) {
    if (const auto* c = find(id))
        focusRequest_ = static_cast<int>(c - controls_.data());
}

void DialogWindow::end(int code) {
    if (!endCode_)
        endCode_ = code;
}

} // namespace marvola::ui
