#pragma once
#include "sim/Reports.h"
#include "ui/DialogServices.h"

#include <functional>

namespace marvola {

// Shows the year-end reports as their dialogs.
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

  private:
    ui::DialogServices& services_;
    std::function<void()> refresh_;
};

} // namespace marvola
