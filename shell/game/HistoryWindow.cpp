// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/HistoryWindow.h"

#include "resources/MainWindowIds.h"
#include "shell/game/YearEndReports.h"
#include "sim/GainFormat.h"
#include "ui/Translate.h"

#include <fmt/format.h>

#include <array>

namespace marvola {

using namespace ids::history_window;

namespace {

// The order must follow the values of Figure, because figureLabel uses the value as the index.
constexpr std::array<std::string_view, kFigureCount> kLabels{
    N_("Vermögen"), N_("Land"),   N_("Sklaven"),     N_("Schiffe"),
    N_("Soldaten"), N_("Reiter"), N_("Beliebtheit"), N_("Ansehen")};

// Row count as size_t, so that the page arithmetic with first_ and size() stays in one unsigned
// type.
constexpr auto kRows = static_cast<std::size_t>(kRowCount);
constexpr std::string_view kReportsLabel = N_("Berichte");

// Strips spaces at both ends and nothing else; a text of spaces alone comes back empty.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    while (!text.empty() && text.front() == ' ')
        text.erase(text.begin());
    return text;
}

} // namespace

std::string_view figureLabel(Figure figure) {
    return kLabels[static_cast<std::size_t>(figure)];
}

std::string figureText(const HistoryRecord& record, Figure figure) {
    // Popularity and standing read as the event report writes their gains.
    if (figure == Figure::Popularity || figure == Figure::Standing)
        return formatGain(figureOf(record, figure));
    // The cast makes fmt write a whole number without decimals.
    return fmt::format("{}", static_cast<int64_t>(figureOf(record, figure)));
}

HistoryWindow::HistoryWindow(ui::DialogServices& services, const History& history)
    : Dialog(std::string(kName)), services_(services), history_(history) {
    const std::size_t n = history_.size();
    // Rounds the newest index down to the start of its page. With ten rows, 23 years give 22 / 10
    // * 10 = 20, and 20 years give 10, a full page instead of an empty one. Zero is handled apart
    // because n - 1 would wrap around.
    first_ = n == 0 ? 0 : (n - 1) / kRows * kRows;
    // The radio buttons' ids must run on from kFirstFigure in the order of Figure, since the
    // offset becomes the figure.
    for (int i = 0; i < kFigureCount; ++i)
        on(kFirstFigure + i, [this, i](ui::DialogView& view) { pick(view, Figure{i}); });
    // first_ is read when the button is pressed, not here, so the same button serves whichever
    // page is shown.
    for (int r = 0; r < kRowCount; ++r)
        on(kReportsRow + r, [this, r](ui::DialogView&) { reopen(first_ + r); });
    on(kEarlier, [this](ui::DialogView& view) { turnPage(view, -1); });
    on(kLater, [this](ui::DialogView& view) { turnPage(view, 1); });
    endsWith(kClose);
}

void HistoryWindow::setUp(ui::DialogView& view) {
    view.setChecked(kFirstFigure + static_cast<int>(figure_), true);
    show(view);
}

std::vector<ui::ChartPoint> HistoryWindow::chartPoints(int id) const {
    std::vector<ui::ChartPoint> points;
    // Any control but the chart gets no points.
    if (id != kChart)
        return points;
    points.reserve(history_.size());
    // Takes in the whole history, so turning the page leaves the chart's points alone.
    for (const HistoryRecord& r : history_.records())
        points.push_back({trimmed(yearLabelOf(r.year, r.afterChrist)), figureOf(r, figure_)});
    return points;
}

void HistoryWindow::show(ui::DialogView& view) {
    const auto& records = history_.records();
    const std::string_view label = figureLabel(figure_);
    view.setText(kChart, label);
    view.setText(kValueHeading, label);
    // Rows past the end are written too, with empty texts; otherwise a short last page would still
    // show years of the page before it.
    for (std::size_t r = 0; r < kRows; ++r) {
        const int row = static_cast<int>(r);
        const std::size_t at = first_ + r;
        const bool filled = at < records.size();
        view.setText(kYearRow + row,
                     filled ? trimmed(yearLabelOf(records[at].year, records[at].afterChrist)) : "");
        view.setText(kTitleRow + row, filled ? trimmed(records[at].rankTitle) : "");
        view.setText(kValueRow + row, filled ? figureText(records[at], figure_) : "");
        // A row without a year has no button to show: every front end leaves
        // out a button without a label.
        view.setText(kReportsRow + row, filled ? kReportsLabel : "");
        // A year without kept reports has its button labelled but disabled.
        view.setEnabled(kReportsRow + row, filled && !records[at].reports.empty());
    }
    // Rounds up: with ten rows, 20 years make 29 / 10 = 2 pages and 21 years make 3.
    const std::size_t pages = (records.size() + kRows - 1) / kRows;
    view.setText(kPage, records.empty()
                            ? std::string(N_("Noch keine Jahre"))
                            : fmt::format(N_("Seite {} von {}"), first_ / kRows + 1, pages));
    view.setEnabled(kEarlier, first_ > 0);
    view.setEnabled(kLater, first_ + kRows < records.size());
}

void HistoryWindow::pick(ui::DialogView& view, Figure figure) {
    figure_ = figure;
    show(view);
}

// A page button that the turn disables hands the focus on, so that the keys
// still reach the window.
void HistoryWindow::turnPage(ui::DialogView& view, int step) {
    const std::size_t n = history_.size();
    // Moves by whole pages, so first_ stays a multiple of kRows; a step past either end changes
    // nothing.
    if (step < 0 && first_ >= kRows)
        first_ -= kRows;
    else if (step > 0 && first_ + kRows < n)
        first_ += kRows;
    show(view);
    // Comes after show, which sets the buttons' state. The focus goes to the opposite button if
    // that way has a page, else to kClose.
    if (step < 0 && first_ == 0)
        view.setFocus(first_ + kRows < n ? kLater : kClose);
    else if (step > 0 && first_ + kRows >= n)
        view.setFocus(first_ > 0 ? kEarlier : kClose);
}

// The row counts from the start of the history, not of the page; one past the end has nothing to
// reopen.
void HistoryWindow::reopen(std::size_t row) {
    if (row >= history_.size())
        return;
    // One Esc puts the whole year's reports away, back to the chronicle; each
    // "Weiter" goes on to the next.
    for (const ShownReport& report : history_.records()[row].reports)
        if (!showReportAgain(services_, report))
            return;
}

} // namespace marvola
