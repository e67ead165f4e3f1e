// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SavedGame.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <istream>
#include <optional>

#include "persist/AtomicFile.h"
#include "persist/Cp1252.h"
#include "persist/SmallFile.h"
#include "sim/Career.h"
#include "sim/WarCalendar.h"

namespace marvola::persist {
namespace {

// Sizes the array on both the writing and the reading side, so a number added to one side without
// the other shifts or loses fields.
constexpr int kNumberLines = 32;
// Further characters are dropped, not refused: 32 zeros followed by a 7 read as 0.
constexpr std::size_t kWordLimit = 32;
constexpr std::size_t kNameLimit = 25;

// The numbers of lines 1 to 32 in file order; line 30 repeats tradeShips[5].
std::array<int32_t, kNumberLines> numbersOf(const GameState& s) {
    // The position here is the file format: storeNumbers picks the values up again by index, so
    // both must change together. Goods take 12 to 19, tradeShips[0..5] take 23 to 28, the repeat
    // is 29 and tradeShips[6] is 30.
    return {s.rankIndex,
            s.money,
            s.land,
            s.slaves,
            s.ships,
            s.soldiers,
            s.riders,
            s.year,
            s.afterChrist ? 1 : 0,
            s.clientDonations,
            s.buildingDonations,
            s.nobleBribes,
            s.goods[0],
            s.goods[1],
            s.goods[2],
            s.goods[3],
            s.goods[4],
            s.goods[5],
            s.goods[6],
            s.goods[7],
            s.soldiersAtWar,
            s.ridersAtWar,
            s.privateerShips,
            s.tradeShips[0],
            s.tradeShips[1],
            s.tradeShips[2],
            s.tradeShips[3],
            s.tradeShips[4],
            s.tradeShips[5],
            s.tradeShips[5],
            s.tradeShips[6],
            s.pricesStale ? 1 : 0};
}

void storeNumbers(GameState& s, const std::array<int32_t, kNumberLines>& v) {
    // Only the lowest byte counts: 256 gives false, while -1 and 257 give true.
    auto flag = [](int32_t x) { return (static_cast<uint32_t>(x) & 0xFFu) != 0; };
    // Going through uint16_t keeps the low bits without a range check: 65537 becomes 1 and 40000
    // becomes -25536.
    auto low16 = [](int32_t x) { return static_cast<int16_t>(static_cast<uint16_t>(x)); };
    s.rankIndex = low16(v[0]);
    s.money = v[1];
    s.land = v[2];
    s.slaves = v[3];
    s.ships = v[4];
    s.soldiers = v[5];
    s.riders = v[6];
    s.year = low16(v[7]);
    s.afterChrist = flag(v[8]);
    s.clientDonations = v[9];
    s.buildingDonations = v[10];
    s.nobleBribes = v[11];
    for (int i = 0; i < kGoodsCount; ++i) {
        s.goods[i] = v[12 + i];
    }
    s.soldiersAtWar = v[20];
    s.ridersAtWar = v[21];
    s.privateerShips = v[22];
    for (int i = 0; i < 6; ++i) {
        s.tradeShips[i] = v[23 + i];
    }
    s.tradeShips[5] = v[29];
    s.tradeShips[6] = v[30];
    s.pricesStale = flag(v[31]);
}

bool isControl(unsigned char c) {
    // The undefined bytes of the code page count as controls: no keyboard makes
    // them and they would upset a terminal.
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// kEnd is -1 and so passes as a separator; callers must test for it first, or skipping blanks at
// the end of the bytes would never stop.
bool isSeparator(int c) {
    return c <= 0x20 || c == 0x7F;
}

constexpr int kEnd = -1;

// The file's bytes, all in memory: a saved game is small enough and so the
// reader always comes to an end, whatever the bytes are.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    int peek() const {
        // Without the cast a byte 0xFF could come out as -1 where char is signed, and be taken for
        // kEnd.
        return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_]) : kEnd;
    }
    int get() {
        const int c = peek();
        // At the end the position stays put, so further calls keep returning kEnd.
        at_ += c == kEnd ? 0 : 1;
        return c;
    }

    void skipRestOfLine() {
        for (int c = get(); c != kEnd; c = get()) {
            if (c == '\n') {
                return;
            }
            if (c == '\r') {
                if (peek() == '\n') {
                    get();
                }
                return;
            }
        }
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::optional<int32_t> parseNumber(std::string_view word) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < word.size() && (word[pos] == '-' || word[pos] == '+')) {
        negative = word[pos] == '-';
        ++pos;
    }
    // An empty word or a lone sign is no number.
    if (pos == word.size()) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (; pos < word.size(); ++pos) {
        if (word[pos] < '0' || word[pos] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (word[pos] - '0');
        // Tested after each digit, so value stays far below the int64_t limit however long the
        // word is. The one extra lets 2147483648 through, which is needed for -2147483648; without
        // a minus it is refused below.
        if (value > int64_t{INT32_MAX} + 1) {
            return std::nullopt;
        }
    }
    value = negative ? -value : value;
    if (value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// Blank lines are passed over, so numbers are counted rather than physical lines. "12 abc" gives
// 12, "12abc" gives nothing.
std::optional<int32_t> readNumberLine(ByteReader& in) {
    int c = in.peek();
    while (c != kEnd && isSeparator(c)) {
        in.get();
        c = in.peek();
    }
    if (c == kEnd) {
        return std::nullopt;
    }
    std::string word;
    while (c != kEnd && !isSeparator(c)) {
        // Characters past the limit are still consumed, so the rest of a long word is not mistaken
        // for the next number.
        if (word.size() < kWordLimit) {
            word += static_cast<char>(c);
        }
        in.get();
        c = in.peek();
    }
    // Takes exactly one line end, leaving the reader at the start of the next line. readName
    // depends on this, as it skips nothing itself.
    in.skipRestOfLine();
    return parseNumber(word);
}

std::string readName(ByteReader& in) {
    std::string bytes;
    for (int c = in.peek(); c != kEnd && c != '\r' && c != '\n'; c = in.peek()) {
        // Counted before control characters are dropped, so they use up places too: 25 bytes with
        // two controls among them give 23 characters.
        if (bytes.size() == kNameLimit) {
            break;
        }
        bytes += static_cast<char>(c);
        in.get();
    }
    std::string clean;
    for (char b : bytes) {
        // Filtered while still in the code page: in UTF-8, bytes such as 0x81 are ordinary parts
        // of longer characters.
        if (!isControl(static_cast<unsigned char>(b))) {
            clean += b;
        }
    }
    return cp1252ToUtf8(clean);
}

} // namespace

std::string encodeSavedGame(const GameState& state) {
    std::string out;
    for (int32_t v : numbersOf(state)) {
        out += std::to_string(v);
        out += "\r\n";
    }
    // Converted first and filtered after, since isControl judges code page bytes. The name is not
    // cut here; kNameLimit applies on reading.
    for (char b : utf8ToCp1252(state.playerName)) {
        if (!isControl(static_cast<unsigned char>(b))) {
            out += b;
        }
    }
    out += "\r\n";
    return out;
}

SaveResult saveGame(const GameState& state, const std::filesystem::path& path) noexcept {
    try {
        return writeFileAtomically(path, encodeSavedGame(state)) ? SaveResult::Saved
                                                                 : SaveResult::Failed;
    } catch (...) {
        return SaveResult::Failed; // out of memory before the target was touched
    }
}

LoadResult readSavedGame(GameState& state, std::string_view bytes) noexcept {
    if (bytes.size() > kMaxSavedGameBytes) {
        return LoadResult::NotASavedGame;
    }
    try {
        ByteReader reader(bytes);
        std::array<int32_t, kNumberLines> values{};
        for (auto& v : values) {
            const auto n = readNumberLine(reader);
            if (!n) {
                return LoadResult::NotASavedGame;
            }
            v = *n;
        }
        std::string name = readName(reader);
        // Storing starts only once the name is read too. Nothing from here on allocates, so state
        // cannot end up half filled.
        storeNumbers(state, values);
        state.playerName = std::move(name);
        return LoadResult::Loaded;
    } catch (...) {
        errno = ENOMEM;
        return LoadResult::CannotOpen; // out of memory for a few words: nothing was stored
    }
}

LoadResult readSavedGame(GameState& state, std::istream& in) noexcept {
    try {
        std::streambuf* buf = in.rdbuf();
        if (buf == nullptr) {
            return LoadResult::CannotOpen;
        }
        // One byte beyond the limit tells a stream that is too long from one
        // that just fits, without reading on to its end.
        std::string bytes(kMaxSavedGameBytes + 1, '\0');
        // Shrinks to what the stream delivered. A stream beyond the limit yields 65537 bytes,
        // which the overload for bytes refuses by size.
        bytes.resize(static_cast<std::size_t>(
            buf->sgetn(bytes.data(), static_cast<std::streamsize>(bytes.size()))));
        return readSavedGame(state, bytes);
    } catch (...) {
        return LoadResult::CannotOpen;
    }
}

LoadResult loadGame(GameState& state, const std::filesystem::path& path) noexcept {
    try {
        std::string bytes;
        switch (readSmallFile(path, kMaxSavedGameBytes, bytes)) {
        case SmallFileRead::Read:
            break;
        case SmallFileRead::CannotOpen:
            return LoadResult::CannotOpen; // errno tells why
        case SmallFileRead::TooLarge:
            return LoadResult::NotASavedGame;
        }
        // Starts as a copy so that fields the file lacks keep their values, and so that an
        // exception while deriving the title or enemy leaves state as it was.
        GameState read = state;
        const LoadResult result = readSavedGame(read, bytes);
        if (result == LoadResult::Loaded) {
            // Both derivations must follow the read, as they work from the rankIndex and year just
            // stored.
            read.rankTitle = titleForRank(read.rankIndex);
            updateEnemy(read);
            state = std::move(read);
        }
        return result;
    } catch (...) {
        errno = ENOMEM;
        return LoadResult::CannotOpen;
    }
}

} // namespace marvola::persist
