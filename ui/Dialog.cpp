#include "ui/Dialog.h"

namespace marvola::ui {

void Dialog::command(int id, DialogView& view) {
    if (auto it = handlers_.find(id); it != handlers_.end())
        it->second(view);
    else
        unhandled(id, view);
}

} // namespace marvola::ui
