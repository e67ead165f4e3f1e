// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/GameState.h"

namespace marvola {

// What the year-end reports show, one record per report dialog.

struct EventReport { // BILANZ1
    std::string message;
    double popularityGain = 0.0;
    double standingGain = 0.0;
    int32_t tax = 0;
};

struct HarvestReport { // BILANZ2
    int32_t harvest = 0;
    std::array<int32_t, kPortCount> cargo{};
    uint8_t slaveLossPercent = 0;
};

struct CampaignReport { // BILANZ3
    int32_t soldierLoss = 0;
    int32_t riderLoss = 0;
    int32_t privateerLoss = 0;
    int32_t landGain = 0;
    int32_t slavesCaptured = 0;
    int32_t booty = 0;
    int32_t shipsCaptured = 0;
};

struct PromotionReport { // BILANZ4
    std::string sentence;
    std::string title;
    int16_t newRank = 0;
};

struct MarriageReport { // HEIRAT
    std::string text;
};

struct ChronicleReport { // BILANZ5
    std::string yearLabel;
    std::string warLine;
    std::optional<std::string> firstText;
    std::optional<std::string> secondText;
};

// The shell's side of the year end: every call blocks until the player has
// closed the report.
class YearEndPresenter {
  public:
    virtual ~YearEndPresenter() = default;
    virtual void setMainWindowVisible(bool visible) = 0;
    virtual void showEvent(const EventReport& report) = 0;
    virtual void showHarvest(const HarvestReport& report) = 0;
    virtual void showMarriage(const MarriageReport& report) = 0;
    virtual void showCampaign(const CampaignReport& report) = 0;
    virtual void showPromotion(const PromotionReport& report) = 0;
    virtual void showChronicle(const ChronicleReport& report) = 0;
    virtual void refreshMainWindow() = 0;
};

} // namespace marvola
