// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "sim/History.h"
#include "sim/Reports.h"
#include "ui/DialogServices.h"

#include <functional>
#include <utility>
#include <vector>

namespace marvola {

// Shows the year-end reports as their dialogs, and keeps what each showed for
// the chronicle.
class YearEndReports final : public YearEndPresenter {
  public:
    YearEndReports(ui::DialogServices& services, std::function<void()> refreshMainWindow)
        : services_(services), refresh_(std::move(refreshMainWindow)) {}

    void setMainWindowVisible(bool visible) override;
    void showEvent(const EventReport& report) override;
    void showHarvest(const HarvestReport& report) override;
    void showMarriage(const MarriageReport& report) override;
    void showCampaign(const CampaignReport& report) override;
    void showPromotion(const PromotionReport& report) override;
    void showChronicle(const ChronicleReport& report) override;
    void refreshMainWindow() override { refresh_(); }

    // The reports shown so far, in their order, as they were shown; the list
    // starts again empty.
    std::vector<ShownReport> takeShown() { return std::exchange(shown_, {}); }

  private:
    void show(ShownReport report, int continueId);

    ui::DialogServices& services_;
    std::function<void()> refresh_;
    std::vector<ShownReport> shown_;
};

// Opens a report of an earlier year again, the same window with the same
// texts (the promotion's "Info" included); one whose template is not a report
// of the year end is passed over. False when the player closed it without
// its button.
bool showReportAgain(ui::DialogServices& services, const ShownReport& report);

} // namespace marvola
