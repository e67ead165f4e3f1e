// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Translate.h"

namespace marvola::testing {

// The game speaks the language for the scope, then German again, as every
// other test expects.
struct InLanguage {
    explicit InLanguage(ui::Language l) { ui::setLanguage(l); }
    ~InLanguage() { ui::setLanguage(ui::Language::German); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace marvola::testing
