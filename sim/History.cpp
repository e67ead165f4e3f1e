// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/History.h"

#include <cstdint>

namespace marvola {

HistoryRecord recordOfYearEnd(int16_t closedYear, bool closedAfterChrist, const GameState& after,
                              std::vector<ShownReport> reports) {
    HistoryRecord r;
#define MARVOLA_COPY(type, name, initial, column) r.name = after.name;
    MARVOLA_GAME_STATE_FIELDS(MARVOLA_NO_FIELD, MARVOLA_COPY)
#undef MARVOLA_COPY
    // The year the year end closed, not the one it opened.
    r.year = closedYear;
    r.afterChrist = closedAfterChrist;
    r.reports = std::move(reports);
    return r;
}

std::pair<int16_t, bool> yearAfter(int16_t year, bool afterChrist) {
    // The years run down to 0 v.Chr., which comes before 1 n.Chr.; whatever
    // reaches -1 (a loaded year can be anything) starts the new era. At the
    // end of the 16 bits the calendar stands still, as the state's sums
    // saturate: 32767 n.Chr. never turns into -32768 n.Chr.
    if (year == (afterChrist ? INT16_MAX : INT16_MIN))
        return {year, afterChrist};
    const auto next = static_cast<int16_t>(afterChrist ? year + 1 : year - 1);
    if (next == -1)
        return {1, true};
    return {next, afterChrist};
}

bool History::leadsTo(int16_t year, bool afterChrist) const {
    if (records_.empty())
        return false;
    const HistoryRecord& last = records_.back();
    return yearAfter(last.year, last.afterChrist) == std::pair{year, afterChrist};
}

double figureOf(const HistoryRecord& r, Figure figure) {
    switch (figure) {
    case Figure::Money:
        return r.money;
    case Figure::Land:
        return r.land;
    case Figure::Slaves:
        return r.slaves;
    case Figure::Ships:
        return r.ships;
    case Figure::Soldiers:
        return r.soldiers;
    case Figure::Riders:
        return r.riders;
    case Figure::Popularity:
        return r.popularity;
    case Figure::Standing:
        return r.nobleStanding;
    }
    return 0.0;
}

} // namespace marvola
