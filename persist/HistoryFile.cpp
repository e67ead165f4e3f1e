// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/HistoryFile.h"

#include "persist/HistoryJson.h"
#include "persist/SmallFile.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <concepts>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace marvola::persist {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// No line the writer makes nests deeper than a record's report texts; a deeper
// one is refused before it is parsed, so that brackets alone cannot fill the
// memory.
constexpr int kMaxDepth = 6;

std::string dumpLine(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace

std::string nameAsSaved(const GameState& state) {
    GameState read;
    if (readSavedGame(read, encodeSavedGame(state)) != LoadResult::Loaded)
        return state.playerName;
    return read.playerName;
}

std::string historyHeaderLine(std::string_view playerName, const GameState& game,
                              std::size_t records) {
    Json j;
    j["version"] = kHistoryVersion;
    j["playerName"] = playerName;
    j["year"] = game.year;
    j["afterChrist"] = game.afterChrist;
    j["records"] = records;
    std::string line = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (line.size() < kHistoryHeaderWidth)
        line.resize(kHistoryHeaderWidth - 1, ' ');
    return line + "\n";
}

std::string historyRecordLine(const HistoryRecord& record) {
    return dumpLine(historyRecordToJson(record, true));
}

namespace {

bool nestsTooDeep(std::string_view line) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : line) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The reading is strict: a field missing or of the wrong kind makes the whole
// file unreadable, so that no half-read record reaches the window.
struct Invalid {};

const Json& field(const Json& object, const char* name) {
    if (!object.is_object())
        throw Invalid{};
    const auto it = object.find(name);
    if (it == object.end())
        throw Invalid{};
    return *it;
}

template <typename T> T whole(const Json& j) {
    if (!j.is_number_integer())
        throw Invalid{};
    if (j.is_number_unsigned()) {
        const auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            throw Invalid{};
        return static_cast<T>(v);
    }
    const auto v = j.get<int64_t>();
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
        throw Invalid{};
    return static_cast<T>(v);
}

double real(const Json& j) {
    if (!j.is_number())
        throw Invalid{};
    return j.get<double>();
}

bool flag(const Json& j) {
    if (!j.is_boolean())
        throw Invalid{};
    return j.get<bool>();
}

std::string text(const Json& j) {
    if (!j.is_string())
        throw Invalid{};
    return j.get<std::string>();
}

template <std::size_t N> std::array<int32_t, N> counts(const Json& j) {
    if (!j.is_array() || j.size() != N)
        throw Invalid{};
    std::array<int32_t, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = whole<int32_t>(j[i]);
    return out;
}

// A recorded field of the state's table, read as its type.
template <std::integral T> void readInto(const Json& j, T& out) {
    out = whole<T>(j);
}
void readInto(const Json& j, bool& out) {
    out = flag(j);
}
void readInto(const Json& j, double& out) {
    out = real(j);
}
void readInto(const Json& j, std::string& out) {
    out = text(j);
}
template <std::size_t N> void readInto(const Json& j, std::array<int32_t, N>& out) {
    out = counts<N>(j);
}

ShownReport reportFrom(const Json& j) {
    ShownReport r;
    r.templateName = text(field(j, "template"));
    const Json& texts = field(j, "texts");
    if (!texts.is_array())
        throw Invalid{};
    for (const Json& pair : texts) {
        if (!pair.is_array() || pair.size() != 2)
            throw Invalid{};
        r.texts.emplace_back(whole<int>(pair[0]), text(pair[1]));
    }
    return r;
}

HistoryRecord recordFrom(const Json& j) {
    HistoryRecord r;
#define MARVOLA_READ(type, name, initial, column) readInto(field(j, #name), r.name);
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_READ)
#undef MARVOLA_READ
    const Json& reports = field(j, "reports");
    if (!reports.is_array())
        throw Invalid{};
    for (const Json& report : reports)
        r.reports.push_back(reportFrom(report));
    return r;
}

// The lines of the file that end with their LF, each without it; whatever
// follows the last LF is a line cut short.
std::vector<std::string_view> linesOf(std::string_view bytes, bool& cutShort) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos)
            break;
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    cutShort = !bytes.empty();
    return lines;
}

// The years in the order the year end counts them: 202 v.Chr. < 0 v.Chr. <
// 1 n.Chr.
int yearOrder(int16_t year, bool afterChrist) {
    return afterChrist ? year : -year;
}

// Which of the records belong to a game standing in the given year. A save
// writes the chronicle first and the game then, and a chronicle may serve the
// autosaves of several years: a chronicle ahead of its game keeps the records
// of the years before the game's. One a year behind (its game's last year end
// was written, its chronicle not) keeps what it has. A chronicle whose records
// do not come up to the game's year is another game's.
std::optional<std::size_t> recordsOfTheGame(const std::vector<HistoryRecord>& records,
                                            std::pair<int16_t, bool> written,
                                            std::pair<int16_t, bool> game) {
    const int gameOrder = yearOrder(game.first, game.second);
    std::size_t kept = records.size();
    while (kept > 0 &&
           yearOrder(records[kept - 1].year, records[kept - 1].afterChrist) >= gameOrder)
        --kept;
    const auto nextYear = [](std::pair<int16_t, bool> y) { return yearAfter(y.first, y.second); };
    // The year the kept records lead to, the year the file was written in
    // where none is kept.
    std::pair<int16_t, bool> reached = written;
    if (kept > 0)
        reached = nextYear({records[kept - 1].year, records[kept - 1].afterChrist});
    else if (!records.empty())
        reached = {records.front().year, records.front().afterChrist};
    if (reached == game)
        return kept;
    if (kept == records.size() && nextYear(reached) == game)
        return kept;
    return std::nullopt;
}

Json parseLine(std::string_view line) {
    if (nestsTooDeep(line))
        throw Invalid{};
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded())
        throw Invalid{};
    return j;
}

} // namespace

fs::path historyPathFor(const fs::path& savedGame) {
    fs::path p = savedGame;
    if (p.extension() == ".chronik")
        return p += ".chronik";
    return p.replace_extension(".chronik");
}

Json historyRecordToJson(const HistoryRecord& r, bool withReports) {
    // Declared in the state's order, written in the chronicle's.
    std::array<std::pair<const char*, Json>, kRecordedFieldCount> columns;
#define MARVOLA_WRITE(type, name, initial, column) columns[column] = {#name, r.name};
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_WRITE)
#undef MARVOLA_WRITE
    Json j;
    for (auto& [name, value] : columns)
        j[name] = std::move(value);
    if (withReports) {
        Json reports = Json::array();
        for (const ShownReport& shown : r.reports) {
            Json texts = Json::array();
            for (const auto& [id, t] : shown.texts)
                texts.push_back(Json::array({id, t}));
            reports.push_back(Json{{"template", shown.templateName}, {"texts", std::move(texts)}});
        }
        j["reports"] = std::move(reports);
    }
    return j;
}

std::string encodeHistory(const History& history, const GameState& game) {
    const auto& records = history.records();
    std::vector<std::string> lines;
    lines.reserve(records.size());
    std::size_t total = 0;
    for (const HistoryRecord& r : records) {
        lines.push_back(historyRecordLine(r));
        total += lines.back().size();
    }
    // The header is a few dozen bytes; what it may take is kept free.
    constexpr std::size_t kHeaderRoom = 512;
    std::size_t first = 0;
    while (first < lines.size() && total + kHeaderRoom > kMaxHistoryBytes)
        total -= lines[first++].size();
    std::string out = historyHeaderLine(nameAsSaved(game), game, lines.size() - first);
    out.reserve(out.size() + total);
    for (std::size_t i = first; i < lines.size(); ++i)
        out += lines[i];
    return out;
}

HistoryRead readHistory(History& history, std::string_view bytes, const GameState& game) noexcept {
    history.clear();
    try {
        if (bytes.size() > kMaxHistoryBytes)
            return HistoryRead::Damaged;
        bool cutShort = false;
        const auto lines = linesOf(bytes, cutShort);
        if (lines.empty())
            return HistoryRead::Damaged;
        const Json header = parseLine(lines.front());
        if (whole<int>(field(header, "version")) != kHistoryVersion)
            return HistoryRead::Damaged;
        const std::string name = text(field(header, "playerName"));
        const auto year = whole<int16_t>(field(header, "year"));
        const bool afterChrist = flag(field(header, "afterChrist"));
        const auto count = whole<int64_t>(field(header, "records"));
        // The counted records are whole; a save that ended while it added
        // records may have left more (not yet counted, the last perhaps cut).
        if (count < 0 || static_cast<uint64_t>(count) > lines.size() - 1 ||
            (cutShort && static_cast<uint64_t>(count) == lines.size() - 1))
            return HistoryRead::Damaged;
        std::vector<HistoryRecord> records;
        for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i)
            records.push_back(recordFrom(parseLine(lines[i])));
        const bool consistent =
            records.empty() || yearAfter(records.back().year, records.back().afterChrist) ==
                                   std::pair{year, afterChrist};
        try {
            for (std::size_t i = static_cast<std::size_t>(count) + 1; i < lines.size(); ++i)
                records.push_back(recordFrom(parseLine(lines[i])));
        } catch (const Invalid&) {
            // an unfinished addition: the records before it stand
        }
        if (name != game.playerName || !consistent)
            return HistoryRead::OtherGame;
        const auto kept =
            recordsOfTheGame(records, {year, afterChrist}, {game.year, game.afterChrist});
        if (!kept)
            return HistoryRead::OtherGame;
        History read;
        for (std::size_t i = 0; i < *kept; ++i)
            read.append(std::move(records[i]));
        history = std::move(read);
        return HistoryRead::Loaded;
    } catch (...) {
        // Invalid, or memory that ran out on the way.
        history.clear();
        return HistoryRead::Damaged;
    }
}

fs::path asidePathFor(const fs::path& chronicle) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        fs::path aside = chronicle;
        aside += n == 1 ? std::string(".alt") : ".alt" + std::to_string(n);
        if (fs::symlink_status(aside, ec).type() == fs::file_type::not_found)
            return aside;
        if (n > 10000)
            return {};
    }
}

namespace {

// Moves the chronicle to a free name: the link to the new name is made first
// (which fails rather than replace a file of that name), then the old name
// goes. Where the file system makes no links, the rename is checked with the
// name just found free.
bool setAside(const fs::path& chronicle) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path aside = asidePathFor(chronicle);
        if (aside.empty())
            return false;
        if (::link(chronicle.c_str(), aside.c_str()) == 0)
            return ::unlink(chronicle.c_str()) == 0;
        if (errno == EEXIST)
            continue;
        std::error_code ec;
        if (fs::exists(fs::symlink_status(aside, ec)))
            continue;
        fs::rename(chronicle, aside, ec);
        return !ec;
    }
    return false;
}

} // namespace

HistoryRead loadHistory(History& history, const fs::path& savedGame,
                        const GameState& game) noexcept {
    history.clear();
    try {
        const fs::path path = historyPathFor(savedGame);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec)))
            return HistoryRead::Absent;
        std::string bytes;
        HistoryRead read = HistoryRead::Damaged;
        if (readSmallFile(path, kMaxHistoryBytes, bytes) == SmallFileRead::Read)
            read = readHistory(history, bytes, game);
        if (read == HistoryRead::Loaded)
            return read;
        setAside(path);
        return HistoryRead::Damaged;
    } catch (...) {
        history.clear();
        return HistoryRead::Damaged;
    }
}

} // namespace marvola::persist
