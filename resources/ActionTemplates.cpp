#include "resources/Templates.h"

namespace marvola::resources {

// The trade, war and donation dialogs.
std::span<const ui::DialogTemplate* const> actionTemplates() {
    return {};
}

} // namespace marvola::resources
