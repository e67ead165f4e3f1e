// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace marvola::testing {

// One message of a catalog as a translator sees it.
struct PoEntry {
    std::string context;
    std::string msgid;
    // Stays empty for a message without a plural form.
    std::string plural;
    std::vector<std::string> msgstr; // one per plural form
    bool fuzzy = false;
    bool obsolete = false;
};

// Takes what lies between the first and the last quote and resolves the escapes, so the keyword
// before the string needs no stripping. A line with fewer than two quotes gives an empty string.
inline std::string unquoted(const std::string& line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    std::string out;
    if (first == std::string::npos || last == first)
        return out;
    for (std::size_t i = first + 1; i < last; ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < last) {
            const char e = line[++i];
            // Any other escaped character stands for itself, which covers \" and \\.
            c = e == 'n' ? '\n' : e == 'r' ? '\r' : e == 't' ? '\t' : e;
        }
        out += c;
    }
    return out;
}

// The entries of a .po or .pot file, the header left out.
inline std::vector<PoEntry> readPo(const std::string& path) {
    std::ifstream in(path);
    std::vector<PoEntry> entries;
    PoEntry e;
    std::string* field = nullptr;
    bool flaggedFuzzy = false;
    const auto finish = [&] {
        // An empty msgid marks the header, which is dropped here.
        if (!e.msgid.empty() || !e.msgstr.empty())
            if (!e.msgid.empty())
                entries.push_back(e);
        e = PoEntry{};
        // The pointer may aim into the msgstr strings just discarded, so it must not outlive the
        // reset.
        field = nullptr;
    };
    for (std::string line; std::getline(in, line);) {
        // An obsolete entry's lines end the live one before them.
        if (line.rfind("#~", 0) == 0) {
            finish();
            e.obsolete = true;
            continue;
        }
        if (line.rfind("#,", 0) == 0) {
            // The flag line comes before its entry, so it is held until the next msgctxt or msgid
            // starts one.
            if (line.find("fuzzy") != std::string::npos)
                flaggedFuzzy = true;
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        const auto startsWith = [&line](const char* s) { return line.rfind(s, 0) == 0; };
        // A msgid right after a msgctxt belongs to the same entry; any other msgid opens a new
        // one. The trailing space keeps msgid_plural from matching.
        if (startsWith("msgctxt ") || (startsWith("msgid ") && field != &e.context)) {
            finish();
            e.fuzzy = std::exchange(flaggedFuzzy, false);
        }
        if (startsWith("msgctxt ")) {
            field = &e.context;
        } else if (startsWith("msgid_plural ")) {
            field = &e.plural;
        } else if (startsWith("msgid ")) {
            field = &e.msgid;
        } else if (startsWith("msgstr")) {
            // Plural forms are stored in file order; the index in msgstr[1] is not read. Growing
            // the vector can move its strings, so the pointer is taken afresh.
            e.msgstr.emplace_back();
            field = &e.msgstr.back();
        } else if (line[0] != '"' || field == nullptr) {
            continue;
        }
        *field += unquoted(line);
    }
    // No further keyword follows the last entry to push it.
    finish();
    std::vector<PoEntry> live;
    for (auto& x : entries)
        if (!x.obsolete)
            live.push_back(std::move(x));
    return live;
}

// fmt's placeholders, "{}" counted in turn and "{0}" by position, and
// printf's ("%s"): a translation may put them in another order.
inline std::multiset<std::string> placeholdersOf(const std::string& s) {
    // A multiset ignores order but keeps repeats, so dropping one of two "%s" still shows.
    std::multiset<std::string> out;
    int next = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Doubled braces are fmt's escape for a literal brace.
        if ((s[i] == '{' || s[i] == '}') && i + 1 < s.size() && s[i + 1] == s[i]) {
            ++i;
            continue;
        }
        if (s[i] == '{') {
            const auto close = s.find('}', i);
            if (close == std::string::npos)
                break;
            const std::string inside = s.substr(i + 1, close - i - 1);
            // "{} von {}" yields {0} and {1}, the same set as "{1} of {0}".
            out.insert("{" + (inside.empty() ? std::to_string(next++) : inside) + "}");
            i = close;
        } else if (s[i] == '%' && i + 1 < s.size() && (s[i + 1] == 's' || s[i + 1] == 'd')) {
            out.insert(s.substr(i, 2));
            ++i;
        }
    }
    return out;
}

} // namespace marvola::testing
