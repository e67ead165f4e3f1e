// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DoubleClickGuard.h"

#include <cstdlib>

namespace marvola::ui {

bool DoubleClickGuard::press(PointerPress p) {
    const bool secondOfADoubleClick = hadPress_ && changedSinceLastPress_ && p.ms - last_.ms >= 0 &&
                                      p.ms - last_.ms <= intervalMs_ &&
                                      std::abs(p.x - last_.x) <= distance_ &&
                                      std::abs(p.y - last_.y) <= distance_;
    if (secondOfADoubleClick) {
        // Only the one press that ends the double click is swallowed: a
        // further press is aimed at the new window.
        hadPress_ = false;
        held_ = false;
        return false;
    }
    hadPress_ = true;
    last_ = p;
    changedSinceLastPress_ = false;
    held_ = true;
    return true;
}

bool DoubleClickGuard::release() {
    const bool seen = held_;
    held_ = false;
    return seen;
}

} // namespace marvola::ui
