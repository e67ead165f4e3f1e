// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string_view>

namespace marvola::persist {

// Replaces the file at path with bytes, or leaves whatever was there untouched:
// the bytes go to a new file in the same folder, are flushed to the disk and only
// then renamed over the target. False on any failure, a file-size limit (which
// would otherwise end the process with SIGXFSZ) and a full disk included; no
// temporary file remains, and errno tells why.
//
// The new file keeps the replaced one's permission bits and, where the process
// may, its owner; a file that is new gets 0666 less the umask. A path that is a
// symbolic link is saved to the file the link names, and the link stays. Only a
// regular file is replaced. Where the file system has unnamed files, the bytes
// are written into one, so that even a saver killed while writing leaves nothing
// beside the target; the named temporary file a saver killed just before its
// rename leaves is removed by the next save into the folder once that saver's
// process is gone.
enum class Temporary { UnnamedWherePossible, Named };
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Temporary temporary = Temporary::UnnamedWherePossible);

} // namespace marvola::persist
