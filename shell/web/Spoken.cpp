// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/Spoken.h"

namespace marvola::web {

std::string spokenAfter(const ui::DialogWindow& w, const ui::accessible::Texts& before,
                        bool cameBack, bool typed) {
    // Coming back counts before typing, so a summary is said even after a typed event. An empty
    // summary falls through to the announcement of changes.
    if (cameBack) {
        if (std::string summary = ui::accessible::returnSummary(w); !summary.empty())
            return summary;
    } else if (typed) {
        return {};
    }
    return ui::accessible::announcement(w, before);
}

} // namespace marvola::web
