// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Translate.h"

#include "ui/Catalog.h"
#include "ui/Utf8.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace marvola::ui {

namespace {

// Turns German text into the language held in gLanguage, by two routes. Messages known by their id
// go through trc or ntr straight to a catalog entry; finished text goes through shown, which has
// to work back to the message that made it. For that, shownIn tries exact entries, then sentence,
// then the lines one by one, then pieced, and these steps call shownIn again on parts or padded
// copies. The language, its serial, the pattern table and the result cache are unsynchronised
// global state, so calls must not overlap.
Language gLanguage = Language::German;
unsigned gSerial = 0;

// German has no catalog: null tells the callers to keep the source text.
const Catalog* catalogOf(Language l) {
    switch (l) {
    case Language::English:
        return &englishCatalog();
    case Language::Pseudo:
        return &pseudoCatalog();
    case Language::German:
        break;
    }
    return nullptr;
}

// Every line 40 % longer, padded at its end, so that a layout that clips it
// shows; the placeholders and mnemonics stay where they are.
std::string lengthened(std::string_view s) {
    std::string out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const auto end = std::min(s.find('\n', start), s.size());
        const std::string_view line = s.substr(start, end - start);
        out += line;
        const std::size_t n = utf8Length(line);
        out.append((n * 4 + 9) / 10, '~');
        if (end == s.size())
            break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

std::string translation(const Catalog::Entry& e, std::size_t form) {
    const std::string_view s = Catalog::form(e, form);
    return gLanguage == Language::Pseudo ? lengthened(s) : std::string(s);
}

// The plural form English (and German) take for n.
std::size_t pluralForm(long n) {
    return n == 1 ? 0 : 1;
}

// A message's German text as literal pieces and placeholders.
struct Piece {
    std::string literal;
    int arg = -1; // a placeholder's argument, or -1 for a literal
};

// Matching and filling both use this split, so they agree on the numbering: "{} von {}" gives
// argument 0, the literal " von " and argument 1.
std::vector<Piece> piecesOf(std::string_view format) {
    std::vector<Piece> pieces;
    int next = 0;
    std::string literal;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces must be tested before placeholders, or "{{" would open one.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            literal += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const auto close = format.find('}', i);
            if (close == std::string_view::npos) {
                literal += format.substr(i);
                break;
            }
            const std::string_view inside = format.substr(i + 1, close - i - 1);
            // The running number advances for a numbered placeholder too; content that is not all
            // digits keeps it.
            int arg = next++;
            if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string_view::npos)
                arg = std::stoi(std::string(inside));
            if (!literal.empty())
                pieces.push_back({std::move(literal), -1});
            // A moved-from string has an unspecified value, so it is emptied before it is used
            // again.
            literal.clear();
            pieces.push_back({{}, arg});
            i = close;
            continue;
        }
        literal += c;
    }
    if (!literal.empty())
        pieces.push_back({std::move(literal), -1});
    return pieces;
}

// Recurses piece by piece and succeeds when pieces and text run out together. "{} und {}" against
// "A und B und C" gives "A" and "B und C". After a failure args may hold leftovers of the splits
// tried, so the caller passes a fresh vector.
bool matchFrom(const std::vector<Piece>& pieces, std::size_t p, std::string_view text,
               std::vector<std::string>& args) {
    if (p == pieces.size())
        return text.empty();
    const Piece& piece = pieces[p];
    if (piece.arg < 0)
        return text.substr(0, piece.literal.size()) == piece.literal &&
               matchFrom(pieces, p + 1, text.substr(piece.literal.size()), args);
    // Indexes may come out of order, as in "{1} {0}", so the vector grows to the highest one met.
    if (args.size() <= static_cast<std::size_t>(piece.arg))
        args.resize(piece.arg + 1);
    // The shortest argument that lets the rest match; never an empty one.
    if (p + 1 == pieces.size()) {
        // Nothing follows this placeholder, so a shorter argument would leave text over; it takes
        // the whole rest at once.
        args[piece.arg] = std::string(text);
        return !text.empty();
    }
    for (std::size_t n = 1; n <= text.size(); ++n) {
        args[piece.arg] = std::string(text.substr(0, n));
        if (matchFrom(pieces, p + 1, text.substr(n), args))
            return true;
    }
    return false;
}

// The messages with placeholders, each with its German forms taken apart.
struct Pattern {
    // Points into the catalog, whose entries must stay in place as long as the pattern table
    // lives.
    const Catalog::Entry* entry;
    std::vector<Piece> pieces;
};

// Built at the first call for a catalog and then kept. While sentence walks the vector, shownIn
// may lead back here for the same catalog; the walk stays valid because a later call adds nothing.
// An empty plural gives no pattern.
const std::vector<Pattern>& patternsOf(const Catalog& catalog) {
    static std::unordered_map<const Catalog*, std::vector<Pattern>> all;
    auto [it, added] = all.try_emplace(&catalog);
    if (added)
        for (const Catalog::Entry& e : catalog.entries())
            for (const std::string_view german : {e.msgid, e.plural})
                if (german.find('{') != std::string_view::npos)
                    it->second.push_back({&e, piecesOf(german)});
    return it->second;
}

// Serves the choice of a plural form, so the sign is dropped: "-3" gives 3, while "2.000" gives
// nothing. Nine digits fit even a 32-bit long, so stol cannot overflow.
std::optional<long> wholeNumber(std::string_view s) {
    if (!s.empty() && s.front() == '-')
        s.remove_prefix(1);
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stol(std::string(s));
}

std::string shownIn(const Catalog& catalog, std::string_view text, std::string_view context);

const Catalog::Entry* onlyMessageStartingWith(const Catalog& catalog, std::string_view start) {
    const Catalog::Entry* found = nullptr;
    for (const Catalog::Entry& e : catalog.entries())
        if (e.context.empty() && e.msgid.size() > start.size() &&
            e.msgid.substr(0, start.size()) == start) {
            // A second candidate makes the cut text ambiguous, so neither is taken.
            if (found != nullptr)
                return nullptr;
            found = &e;
        }
    return found;
}
std::optional<std::string> pieced(const Catalog& catalog, std::string_view text,
                                  std::string_view context);

// Patterns of the given context get a full pass before those without one; within a pass the first
// match wins.
std::optional<std::string> sentence(const Catalog& catalog, std::string_view text,
                                    std::string_view context) {
    for (const bool inContext : {true, false}) {
        if (inContext && context.empty())
            continue;
        for (const Pattern& p : patternsOf(catalog)) {
            if (inContext != !p.entry->context.empty() ||
                (inContext && p.entry->context != context))
                continue;
            std::vector<std::string> args;
            if (!matchFrom(p.pieces, 0, text, args))
                continue;
            std::size_t form = 0;
            // The first argument that is a whole number decides: "Rom" and "3" give form 1. This
            // has to come before the next loop, which replaces the arguments with their
            // translations.
            if (!p.entry->plural.empty())
                for (const std::string& a : args)
                    if (const auto n = wholeNumber(a)) {
                        form = pluralForm(*n);
                        break;
                    }
            for (std::string& a : args) {
                // An argument can itself be a message or a composed sentence, so it goes through
                // the whole search.
                std::string shownArg = shownIn(catalog, a, context);
                // The rules cut a long line to its field ("Rom führt Krieg gegen
                // Kimbern, Teutonen und Jugur"): the one message it begins is meant.
                if (shownArg == a && &a == &args.back() && p.pieces.back().arg >= 0)
                    if (const Catalog::Entry* whole = onlyMessageStartingWith(catalog, a))
                        shownArg = translation(*whole, 0);
                a = std::move(shownArg);
            }
            // The arguments keep their indexes, so a translated format may use them in another
            // order by number.
            return fillPlaceholders(translation(*p.entry, form), args.data(), args.size());
        }
    }
    return std::nullopt;
}

// Gives back its input when no step finds anything, and sentence and pieced compare the two to
// learn that. The whole text is tried before it is split, so a message with line breaks of its own
// is still found.
std::string shownIn(const Catalog& catalog, std::string_view text, std::string_view context) {
    // pieced reads front() and back(), which need at least one character.
    if (text.empty())
        return {};
    if (!context.empty())
        if (const Catalog::Entry* e = catalog.find(context, text))
            return translation(*e, 0);
    if (const Catalog::Entry* e = catalog.find({}, text))
        return translation(*e, 0);
    if (auto s = sentence(catalog, text, context))
        return std::move(*s);
    if (const auto nl = text.find('\n'); nl != std::string_view::npos) {
        // A CR LF line end stays one, with the line before it shown alone.
        const std::size_t end = nl > 0 && text[nl - 1] == '\r' ? nl - 1 : nl;
        // For "A\r\nB" nl is 2 and end is 1: "A" and "B" are looked up, and the two bytes between
        // them are copied.
        return shownIn(catalog, text.substr(0, end), context) +
               std::string(text.substr(end, nl + 1 - end)) +
               shownIn(catalog, text.substr(nl + 1), context);
    }
    if (auto s = pieced(catalog, text, context))
        return std::move(*s);
    return std::string(text);
}

// The texts the model composes from a message without a placeholder: a
// figure before a unit ("500" + " Pfund"), a padded title before a name
// (" Zenturio " + "Gaius"), a padded text trimmed (the chronicle's "Römer",
// "202 v.Chr").
std::optional<std::string> pieced(const Catalog& catalog, std::string_view text,
                                  std::string_view context) {
    // For "500 Pfund" digits is 3 and the unit is " Pfund", with its blank. Figures alone give
    // npos and a text without leading figures gives 0; both skip this step.
    const auto digits = text.find_first_not_of("0123456789.-");
    if (digits != 0 && digits != std::string_view::npos) {
        const std::string_view unit = text.substr(digits);
        std::string shownUnit = shownIn(catalog, unit, context);
        if (shownUnit != unit)
            return std::string(text.substr(0, digits)) + shownUnit;
    }
    // The title's closing blank is part of the match, and the name after it is appended
    // untranslated. The size test leaves out entries of one or two blanks.
    for (const Catalog::Entry& e : catalog.entries())
        if (e.msgid.size() > 2 && e.msgid.front() == ' ' && e.msgid.back() == ' ' &&
            e.context.empty() && text.size() > e.msgid.size() &&
            text.substr(0, e.msgid.size()) == e.msgid)
            return translation(e, 0) + std::string(text.substr(e.msgid.size()));
    // Ends the recursion: the copies padded below have a blank at one end or both, so they are not
    // padded again when shownIn brings them back here.
    if (text.front() == ' ' || text.back() == ' ')
        return std::nullopt;
    // The blank after first: a year keeps its own ("70 n.Chr " is "{} n.Chr "
    // with the figure alone, not " 70").
    for (const std::string& padded :
         {std::string(text) + " ", " " + std::string(text) + " ", " " + std::string(text)}) {
        std::string s = shownIn(catalog, padded, context);
        if (s == padded)
            continue;
        // The padding served the lookup, so the translation loses its outer blanks; one made of
        // blanks alone becomes empty.
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        const auto first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first);
    }
    return std::nullopt;
}

std::unordered_map<std::string, std::string>& shownCache() {
    static std::unordered_map<std::string, std::string> cache;
    return cache;
}

} // namespace

Language language() {
    return gLanguage;
}

void setLanguage(Language l) {
    // Choosing the current language again leaves the serial alone, so front ends keep their drawn
    // texts.
    if (l == gLanguage)
        return;
    gLanguage = l;
    ++gSerial;
    // The cache key does not name the language, so results of the old one would otherwise be
    // returned.
    shownCache().clear();
}

unsigned languageSerial() {
    return gSerial;
}

std::string_view languageCode(Language l) {
    switch (l) {
    case Language::English:
        return "en";
    case Language::Pseudo:
        return "qps";
    case Language::German:
        break;
    }
    return "de";
}

// The comparison is exact, so "EN" is unknown, and l is written only on success.
bool languageFromCode(std::string_view code, Language& l) {
    for (const Language candidate : {Language::German, Language::English, Language::Pseudo})
        if (code == languageCode(candidate)) {
            l = candidate;
            return true;
        }
    return false;
}

std::string tr(std::string_view msgid) {
    return trc({}, msgid);
}

// Makes a single lookup, without the second try outside the context that shownIn has.
std::string trc(std::string_view context, std::string_view msgid) {
    if (const Catalog* c = catalogOf(gLanguage))
        if (const Catalog::Entry* e = c->find(context, msgid))
            return translation(*e, 0);
    return std::string(msgid);
}

// The entry is looked up by the singular and used only if it has a plural; otherwise n picks from
// the German pair. Placeholders are still unfilled in the result.
std::string ntr(std::string_view singular, std::string_view plural, long n) {
    if (const Catalog* c = catalogOf(gLanguage))
        if (const Catalog::Entry* e = c->find({}, singular); e != nullptr && !e->plural.empty())
            return translation(*e, pluralForm(n));
    return std::string(n == 1 ? singular : plural);
}

std::string shown(std::string_view text, std::string_view context) {
    const Catalog* c = catalogOf(gLanguage);
    if (c == nullptr || text.empty())
        return std::string(text);
    std::string key(context);
    // The separator keeps context "a" with text "bc" apart from "ab" with "c".
    key += '\x04';
    key += text;
    auto& cache = shownCache();
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    // A chronicle year shows many texts again; the cache stays small since
    // the texts of a game are few.
    if (cache.size() > 4096)
        cache.clear();
    // shownIn never calls shown, so the cache does not change while the new value is being worked
    // out.
    return cache.emplace(std::move(key), shownIn(*c, text, context)).first->second;
}

// Inserted arguments are not parsed again, so a "{}" inside one is copied as it stands. A
// placeholder with an index of count or more adds nothing.
std::string fillPlaceholders(std::string_view format, const std::string* args, std::size_t count) {
    std::string out;
    for (const Piece& p : piecesOf(format)) {
        if (p.arg < 0)
            out += p.literal;
        else if (static_cast<std::size_t>(p.arg) < count)
            out += args[p.arg];
    }
    return out;
}

} // namespace marvola::ui
