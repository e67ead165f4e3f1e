// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/History.h"
#include "ui/Chart.h"
#include "ui/DialogServices.h"

#include <cstddef>
#include <vector>

namespace marvola {

// The estate's chronicle ("CHRONIK"): one figure over the years as a chart,
// picked by eight radio buttons, and the years as a table of ten rows a page,
// oldest first, each row with a button that shows that year's reports again.
// It opens on the page of the newest year, with the fortune charted. The
// chart's points are the figure's value at the end of every year of the
// history, labelled with the year the year end closed.
class HistoryWindow final : public ui::Dialog, public ui::ChartSource {
  public:
    HistoryWindow(ui::DialogServices& services, const History& history);

    void setUp(ui::DialogView& view) override;
    std::vector<ui::ChartPoint> chartPoints(int id) const override;

    Figure figure() const { return figure_; }
    // The index into the history of the page's first row.
    std::size_t firstRow() const { return first_; }

  private:
    void show(ui::DialogView& view);
    void pick(ui::DialogView& view, Figure figure);
    void turnPage(ui::DialogView& view, int step);
    void reopen(std::size_t row);

    ui::DialogServices& services_;
    const History& history_;
    Figure figure_ = Figure::Money;
    std::size_t first_ = 0;
};

// The label of a figure, as its radio button and the chart name it.
std::string_view figureLabel(Figure figure);
// A figure's value as the table shows it.
std::string figureText(const HistoryRecord& record, Figure figure);

} // namespace marvola
