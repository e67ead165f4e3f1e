// SPDX-License-Identifier: GPL-3.0-or-later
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
// after it, as the main window showed it (the fields the state's table marks
// RECORDED), with the reports of that year in the order they were shown.
struct HistoryRecord {
#define MARVOLA_DECLARE(type, name, initial, column) type name{};
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_DECLARE)
#undef MARVOLA_DECLARE
    std::vector<ShownReport> reports;

    bool operator==(const HistoryRecord&) const = default;
};

#define MARVOLA_ONE(...) +1
inline constexpr int kRecordedFieldCount =
    0 MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_ONE);
#undef MARVOLA_ONE

// A record's line holds its fields by their columns; a column left out or
// given twice would lose a field from every chronicle written.
constexpr bool recordedColumnsAreWhole() {
    std::array<bool, kRecordedFieldCount> taken{};
    bool whole = true;
    const auto take = [&](int column) {
        whole = whole && column >= 0 && column < kRecordedFieldCount && !taken[column];
        if (whole)
            taken[column] = true;
    };
#define MARVOLA_TAKE(type, name, initial, column) take(column);
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_TAKE)
#undef MARVOLA_TAKE
    return whole;
}
static_assert(recordedColumnsAreWhole());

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
