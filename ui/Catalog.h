// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace marvola::ui {

// One language's messages, read from the bytes of a compiled catalog (GNU
// .mo, as msgfmt writes it at build time) that the program carries inside
// itself: the page has no file system to read catalogs from, and the C
// library's gettext would ignore a locale the system does not have.
class Catalog {
  public:
    struct Entry {
        std::string_view msgid;
        std::string_view plural;  // empty: no plural forms
        std::string_view msgstr;  // plural forms separated by NUL
        std::string_view context; // empty: none
    };

    Catalog() = default;
    // Bad bytes give an empty catalog: the program then speaks German.
    Catalog(const unsigned char* bytes, std::size_t size);

    // The entry of msgid in context (empty: none), or nullptr.
    const Entry* find(std::string_view context, std::string_view msgid) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    // The n-th plural form of an entry (the last there is, if fewer).
    static std::string_view form(const Entry& e, std::size_t n);

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> byKey_; // context EOT msgid
};

// The catalogs the build compiled in (po/CMakeLists.txt writes their bytes).
const Catalog& englishCatalog();
const Catalog& pseudoCatalog();

} // namespace marvola::ui
