// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/ActionLayout.h"
#include "resources/Templates.h"

#include <vector>

namespace marvola::resources {

// The trade, war and donation dialogs.
std::span<const ui::DialogTemplate* const> actionTemplates() {
    // Built on the first call and const from then on, so every caller's span views the same
    // storage.
    static const std::vector<const ui::DialogTemplate*> all = [] {
        std::vector<const ui::DialogTemplate*> v;
        // Trade's 8 pointers come before war's 5, 13 in all.
        for (auto group : {tradeTemplates(), warTemplates()})
            v.insert(v.end(), group.begin(), group.end());
        return v;
    }();
    return all;
}

} // namespace marvola::resources
