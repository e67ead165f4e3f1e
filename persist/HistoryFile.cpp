#include "persist/HistoryFile.h"

#include "persist/AtomicFile.h"
#include "persist/HistoryJson.h"
#include "persist/SmallFile.h"

#include <cerrno>
#include <limits>
#include <optional>
#include <system_error>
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

// The name as the saved game gives it back: in the code page, cut, without
// controls.
std::string nameAsSaved(const GameState& state) {
    GameState read;
    if (readSavedGame(read, encodeSavedGame(state)) != LoadResult::Loaded)
        return state.playerName;
    return read.playerName;
}

Json headerOf(const GameState& game, std::size_t records) {
    Json j;
    j["version"] = kHistoryVersion;
    j["playerName"] = nameAsSaved(game);
    j["year"] = game.year;
    j["afterChrist"] = game.afterChrist;
    j["records"] = records;
    return j;
}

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
    r.year = whole<int16_t>(field(j, "year"));
    r.afterChrist = flag(field(j, "afterChrist"));
    r.rankTitle = text(field(j, "rankTitle"));
    r.money = whole<int32_t>(field(j, "money"));
    r.land = whole<int32_t>(field(j, "land"));
    r.slaves = whole<int32_t>(field(j, "slaves"));
    r.ships = whole<int32_t>(field(j, "ships"));
    r.soldiers = whole<int32_t>(field(j, "soldiers"));
    r.riders = whole<int32_t>(field(j, "riders"));
    r.popularity = real(field(j, "popularity"));
    r.nobleStanding = real(field(j, "nobleStanding"));
    r.goods = counts<kGoodsCount>(field(j, "goods"));
    r.tradeShips = counts<kPortCount>(field(j, "tradeShips"));
    r.privateerShips = whole<int32_t>(field(j, "privateerShips"));
    r.soldiersAtWar = whole<int32_t>(field(j, "soldiersAtWar"));
    r.ridersAtWar = whole<int32_t>(field(j, "ridersAtWar"));
    const Json& reports = field(j, "reports");
    if (!reports.is_array())
        throw Invalid{};
    for (const Json& report : reports)
        r.reports.push_back(reportFrom(report));
    return r;
}

// The lines of the file, each without its LF; every line, the last included,
// ends with one.
std::optional<std::vector<std::string_view>> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt; // cut short
        lines.push_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
    return lines;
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
    Json j;
    j["year"] = r.year;
    j["afterChrist"] = r.afterChrist;
    j["rankTitle"] = r.rankTitle;
    j["money"] = r.money;
    j["land"] = r.land;
    j["slaves"] = r.slaves;
    j["ships"] = r.ships;
    j["soldiers"] = r.soldiers;
    j["riders"] = r.riders;
    j["popularity"] = r.popularity;
    j["nobleStanding"] = r.nobleStanding;
    j["goods"] = r.goods;
    j["tradeShips"] = r.tradeShips;
    j["privateerShips"] = r.privateerShips;
    j["soldiersAtWar"] = r.soldiersAtWar;
    j["ridersAtWar"] = r.ridersAtWar;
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
        lines.push_back(dumpLine(historyRecordToJson(r, true)));
        total += lines.back().size();
    }
    // The header is a few dozen bytes; what it may take is kept free.
    constexpr std::size_t kHeaderRoom = 512;
    std::size_t first = 0;
    while (first < lines.size() && total + kHeaderRoom > kMaxHistoryBytes)
        total -= lines[first++].size();
    std::string out = dumpLine(headerOf(game, lines.size() - first));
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
        const auto lines = linesOf(bytes);
        if (!lines || lines->empty())
            return HistoryRead::Damaged;
        const Json header = parseLine(lines->front());
        if (whole<int>(field(header, "version")) != kHistoryVersion)
            return HistoryRead::Damaged;
        const std::string name = text(field(header, "playerName"));
        const auto year = whole<int16_t>(field(header, "year"));
        const bool afterChrist = flag(field(header, "afterChrist"));
        const auto count = whole<int64_t>(field(header, "records"));
        if (count < 0 || static_cast<uint64_t>(count) != lines->size() - 1)
            return HistoryRead::Damaged;
        History read;
        for (std::size_t i = 1; i < lines->size(); ++i)
            read.append(recordFrom(parseLine((*lines)[i])));
        if (name != game.playerName || year != game.year || afterChrist != game.afterChrist)
            return HistoryRead::OtherGame;
        if (!read.empty() && !read.leadsTo(game.year, game.afterChrist))
            return HistoryRead::OtherGame;
        history = std::move(read);
        return HistoryRead::Loaded;
    } catch (...) {
        // Invalid, or memory that ran out on the way.
        history.clear();
        return HistoryRead::Damaged;
    }
}

HistoryRead loadHistory(History& history, const fs::path& savedGame,
                        const GameState& game) noexcept {
    history.clear();
    try {
        const fs::path path = historyPathFor(savedGame);
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec)))
            return HistoryRead::Absent;
        std::string bytes;
        if (readSmallFile(path, kMaxHistoryBytes, bytes) != SmallFileRead::Read)
            return HistoryRead::Damaged;
        return readHistory(history, bytes, game);
    } catch (...) {
        history.clear();
        return HistoryRead::Damaged;
    }
}

SaveResult saveGameAndHistory(const GameState& state, const History& history,
                              const fs::path& savedGame) noexcept {
    try {
        // A path that names no file would give its chronicle a name of its own.
        if (savedGame.filename().empty() || savedGame.filename() == "." ||
            savedGame.filename() == "..") {
            errno = EISDIR;
            return SaveResult::Failed;
        }
        const std::string game = encodeSavedGame(state);
        const std::string chronicle = encodeHistory(history, state);
        const fs::path historyPath = historyPathFor(savedGame);
        std::string before;
        const bool hadBefore =
            readSmallFile(historyPath, kMaxHistoryBytes, before) == SmallFileRead::Read;
        if (!writeFileAtomically(historyPath, chronicle))
            return SaveResult::Failed;
        if (writeFileAtomically(savedGame, game))
            return SaveResult::Saved;
        const int why = errno;
        std::error_code ec;
        if (hadBefore)
            writeFileAtomically(historyPath, before);
        else
            fs::remove(historyPath, ec);
        errno = why;
        return SaveResult::Failed;
    } catch (...) {
        errno = ENOMEM;
        return SaveResult::Failed;
    }
}

} // namespace marvola::persist
