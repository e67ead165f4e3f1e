#include "persist/FileNames.h"

#include <string_view>

#include "persist/Utf8Decode.h"

namespace marvola::persist {
namespace {

constexpr std::size_t kMaxStemBytes = 200; // well inside any file system's name limit
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

bool allowedInFileName(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
        return false;
    }
    return cp >= 0x80 || kForbidden.find(static_cast<char>(cp)) == std::string_view::npos;
}

} // namespace

std::string proposedSaveName(std::string_view playerName) {
    std::string stem;
    std::size_t pos = 0;
    while (pos < playerName.size()) {
        const std::size_t start = pos;
        const auto cp = nextCodePoint(playerName, pos);
        if (!cp || !allowedInFileName(*cp)) {
            continue;
        }
        if (stem.empty() && (*cp == '.' || *cp == ' ')) {
            continue;
        }
        if (stem.size() + (pos - start) > kMaxStemBytes) {
            break;
        }
        stem.append(playerName.substr(start, pos - start));
    }
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) {
        stem.pop_back();
    }
    if (stem.empty()) {
        stem = "Spielstand";
    }
    return stem + ".sav";
}

std::string withSavExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        return std::string(path);
    }
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) {
        return std::string(path);
    }
    return std::string(path) + ".sav";
}

} // namespace marvola::persist
