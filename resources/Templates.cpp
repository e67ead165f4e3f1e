// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Templates.h"

#include <vector>

namespace marvola::resources {

std::span<const ui::DialogTemplate* const> allTemplates() {
    // Gathered once, on the first call, and kept until the program ends, so the returned span
    // stays valid. The order of the groups is the order of the search.
    static const std::vector<const ui::DialogTemplate*> all = [] {
        std::vector<const ui::DialogTemplate*> v;
        for (auto group : {mainWindowTemplates(), yearEndTemplates(), actionTemplates()})
            v.insert(v.end(), group.begin(), group.end());
        return v;
    }();
    return all;
}

// Searches from the front, so of two templates with the same name only the first is reachable.
// Callers must handle nullptr for an unknown name.
const ui::DialogTemplate* findTemplate(std::string_view name) {
    for (const auto* t : allTemplates())
        if (t->name == name)
            return t;
    return nullptr;
}

} // namespace marvola::resources
