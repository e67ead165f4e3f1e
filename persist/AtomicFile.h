#pragma once
#include <filesystem>
#include <string_view>

namespace marvola::persist {

// Replaces the file at path with bytes, or leaves whatever was there untouched:
// the bytes go to a new file in the same folder, are flushed to the disk and only
// then renamed over the target. False on any failure; no temporary file remains.
// Where the file system has unnamed files, the bytes are written into one, so
// that even a saver killed while writing leaves nothing beside the target.
enum class Temporary { UnnamedWherePossible, Named };
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Temporary temporary = Temporary::UnnamedWherePossible);

} // namespace marvola::persist
