// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Catalog.h"

#include "ui/CatalogBytes.h"

#include <cstdint>
#include <string>

namespace marvola::ui {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr char kContextEnd = '\x04';

struct Reader {
    const unsigned char* bytes;
    std::size_t size;
    bool swapped = false;

    bool word(std::size_t at, uint32_t& out) const {
        if (at > size || size - at < 4)
            return false;
        const uint32_t b0 = bytes[at], b1 = bytes[at + 1], b2 = bytes[at + 2], b3 = bytes[at + 3];
        out = swapped ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
        return true;
    }
    // The string a table's entry i names; false when it lies outside the bytes.
    bool text(uint32_t table, uint32_t i, std::string_view& out) const {
        uint32_t length = 0, offset = 0;
        if (!word(std::size_t{table} + 8 * std::size_t{i}, length) ||
            !word(std::size_t{table} + 8 * std::size_t{i} + 4, offset))
            return false;
        if (offset > size || size - offset <= length) // the NUL after it belongs too
            return false;
        out = std::string_view(reinterpret_cast<const char*>(bytes) + offset, length);
        return true;
    }
};

} // namespace

Catalog::Catalog(const unsigned char* bytes, std::size_t size) {
    Reader r{bytes, size};
    uint32_t magic = 0, count = 0, originals = 0, translations = 0;
    if (!r.word(0, magic))
        return;
    r.swapped = magic != kMagic;
    if (!r.word(0, magic) || magic != kMagic || !r.word(8, count) || !r.word(12, originals) ||
        !r.word(16, translations))
        return;
    std::vector<Entry> entries;
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!r.text(originals, i, original) || !r.text(translations, i, translation))
            return;
        if (original.empty()) // the header
            continue;
        Entry e;
        if (const auto eot = original.find(kContextEnd); eot != std::string_view::npos) {
            e.context = original.substr(0, eot);
            original.remove_prefix(eot + 1);
        }
        if (const auto nul = original.find('\0'); nul != std::string_view::npos) {
            e.plural = original.substr(nul + 1);
            original = original.substr(0, nul);
        }
        e.msgid = original;
        e.msgstr = translation;
        entries.push_back(e);
    }
    entries_ = std::move(entries);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // The key points into the catalog's own bytes when there is no context.
        if (e.context.empty())
            byKey_.emplace(e.msgid, i);
    }
}

const Catalog::Entry* Catalog::find(std::string_view context, std::string_view msgid) const {
    if (context.empty()) {
        const auto it = byKey_.find(msgid);
        return it == byKey_.end() ? nullptr : &entries_[it->second];
    }
    // Few messages have a context: a walk over them costs less than keys of their own.
    for (const Entry& e : entries_)
        if (!e.context.empty() && e.context == context && e.msgid == msgid)
            return &e;
    return nullptr;
}

std::string_view Catalog::form(const Entry& e, std::size_t n) {
    std::string_view s = e.msgstr;
    for (std::size_t i = 0; i < n; ++i) {
        const auto nul = s.find('\0');
        if (nul == std::string_view::npos)
            return s;
        s.remove_prefix(nul + 1);
    }
    return s.substr(0, s.find('\0'));
}

const Catalog& englishCatalog() {
    static const Catalog catalog(catalog_bytes::kEnglish, catalog_bytes::kEnglishSize);
    return catalog;
}

const Catalog& pseudoCatalog() {
    static const Catalog catalog(catalog_bytes::kPseudo, catalog_bytes::kPseudoSize);
    return catalog;
}

} // namespace marvola::ui
