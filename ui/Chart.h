// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ui/Dialog.h"

#include <string>
#include <vector>

namespace marvola::ui {

// One point of a chart: where it stands on the axis (a year, "202 v.Chr")
// and its value.
struct ChartPoint {
    std::string label;
    double value = 0.0;

    bool operator==(const ChartPoint&) const = default;
};

// What a front end draws into a control of style Chart: the dialog object of
// the window hands out the points, left to right, whenever asked; they change
// only in the dialog's own handlers, so a front end that asks after every
// event it passes on always draws what is current.
class ChartSource {
  public:
    virtual ~ChartSource() = default;
    // The points of the chart control with this id; empty when there is
    // nothing to draw yet (or no such chart).
    virtual std::vector<ChartPoint> chartPoints(int id) const = 0;
};

// The chart source behind a window's dialog object, or null where it has none.
inline const ChartSource* chartSourceOf(const Dialog& dialog) {
    return dynamic_cast<const ChartSource*>(&dialog);
}

} // namespace marvola::ui
