#pragma once
#include <filesystem>
#include <string_view>

namespace marvola::persist {

// Replaces the file at path with bytes, or leaves whatever was there untouched:
// the bytes go to a new file in the same folder, are flushed to the disk and only
// then renamed over the target. False on any failure; no temporary file remains.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

} // namespace marvola::persist
