// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace marvola::persist {

enum class SmallFileRead {
    Read,
    CannotOpen, // missing, not a regular file, or a read that failed; errno tells why
    TooLarge,
};

// The bytes of the file at path if it is a regular file of at most maxBytes.
// Opening does not wait for a FIFO's writer nor take a terminal, and nothing
// is read from what is not a regular file or is larger than allowed. May
// throw std::bad_alloc.
SmallFileRead readSmallFile(const std::filesystem::path& path, std::size_t maxBytes,
                            std::string& bytes);

} // namespace marvola::persist
