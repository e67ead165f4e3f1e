#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sim/GameState.h"

namespace marvola {

// One report dialog as the year end showed it: its template and the texts it
// put into its controls, in the order they were set, so that the same window
// can be opened again without the rules that made it.
struct ShownReport {
    std::string templateName;
    std::vector<std::pair<int, std::string>> texts;

    bool operator==(const ShownReport&) const = default;
};

// What one year end left behind: the year it closed and the estate right
// after it, as the main window showed it, with the reports of that year in
// the order they were shown.
struct HistoryRecord {
    int16_t year = 0;
    bool afterChrist = false;
    std::string rankTitle;
    int32_t money = 0;
    int32_t land = 0;
    int32_t slaves = 0;
    int32_t ships = 0;
    int32_t soldiers = 0;
    int32_t riders = 0;
    std::array<int32_t, kGoodsCount> goods{};
    std::array<int32_t, kPortCount> tradeShips{};
    int32_t privateerShips = 0;
    int32_t soldiersAtWar = 0;
    int32_t ridersAtWar = 0;
    double popularity = 0.0;
    double nobleStanding = 0.0;
    std::vector<ShownReport> reports;

    bool operator==(const HistoryRecord&) const = default;
};

// The record of a year end that closed the given year and left the estate
// as `after`.
HistoryRecord recordOfYearEnd(int16_t closedYear, bool closedAfterChrist, const GameState& after,
                              std::vector<ShownReport> reports);

// The year that follows, as the year end counts: 1 v.Chr., 0 v.Chr., 1 n.Chr.
std::pair<int16_t, bool> yearAfter(int16_t year, bool afterChrist);

// The estate's chronicle: one record per year end since the game began (or
// since the saved game it was loaded from), oldest first. It only looks on;
// nothing of the year turn reads it.
class History {
  public:
    const std::vector<HistoryRecord>& records() const { return records_; }
    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }

    void append(HistoryRecord record) { records_.push_back(std::move(record)); }
    void clear() { records_.clear(); }

    // Whether a game standing in this year can go on from this history: its
    // last year end closed the year before.
    bool leadsTo(int16_t year, bool afterChrist) const;

    bool operator==(const History&) const = default;

  private:
    std::vector<HistoryRecord> records_;
};

// The figures the chronicle window charts, in the order of its choices.
enum class Figure : int { Money, Land, Slaves, Ships, Soldiers, Riders, Popularity, Standing };
inline constexpr int kFigureCount = 8;

double figureOf(const HistoryRecord& record, Figure figure);

} // namespace marvola
