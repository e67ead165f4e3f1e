// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>

// The compiled catalogs' bytes, in a source file the build writes from po/.
namespace marvola::ui::catalog_bytes {
extern const unsigned char kEnglish[];
extern const std::size_t kEnglishSize;
extern const unsigned char kPseudo[];
extern const std::size_t kPseudoSize;
} // namespace marvola::ui::catalog_bytes
