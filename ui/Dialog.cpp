// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Dialog.h"

namespace marvola::ui {

void Dialog::command(int id, DialogView& view) {
    if (auto it = handlers_.find(id); it != handlers_.end())
        it->second(view);
    else
        unhandled(id, view);
    if (afterCommand_)
        afterCommand_();
}

std::vector<int> Dialog::handledIds() const {
    std::vector<int> ids;
    ids.reserve(handlers_.size());
    for (const auto& [id, handler] : handlers_)
        ids.push_back(id);
    return ids;
}

} // namespace marvola::ui
