#include "shell/game/YearEndReports.h"

#include "resources/YearEndIds.h"
#include "shell/game/ReportDialog.h"
#include "sim/Career.h"
#include "sim/GainFormat.h"

#include <fmt/format.h>

#include <array>

namespace marvola {

using namespace ids;

namespace {

std::string num(int32_t n) {
    return fmt::format("{}", n);
}

// The promotion report, whose "Info" opens the description of the new office
// above it.
class PromotionDialog final : public ReportDialog {
  public:
    PromotionDialog(ui::DialogServices& services, const PromotionReport& report)
        : ReportDialog(promotion::kName,
                       {{promotion::kSentence, report.sentence}, {promotion::kTitle, report.title}},
                       promotion::kContinue) {
        on(promotion::kInfo, [&services, report](ui::DialogView&) {
            const RankInfoTexts info = rankInfoTexts(report.newRank);
            ReportDialog dialog(rank_info::kName,
                                {{rank_info::kTitle, report.title},
                                 {rank_info::kFirstText, std::string(info.first)},
                                 {rank_info::kSecondText, std::string(info.second)}},
                                rank_info::kBack);
            services.runModal(dialog);
        });
    }
};

} // namespace

void YearEndReports::setMainWindowVisible(bool visible) {
    services_.setMainWindowVisible(visible);
}

void YearEndReports::showEvent(const EventReport& r) {
    ReportDialog dialog(event::kName,
                        {{event::kMessage, r.message},
                         {event::kPopularityGain, formatGain(r.popularityGain)},
                         {event::kStandingGain, formatGain(r.standingGain)},
                         {event::kTax, num(r.tax)}},
                        event::kContinue);
    services_.runModal(dialog);
}

void YearEndReports::showHarvest(const HarvestReport& r) {
    // Ships from port i bring good i + 1.
    constexpr std::array<int, kPortCount> kCargo{harvest::kDattelnCargo,  harvest::kSilberCargo,
                                                 harvest::kGoldCargo,     harvest::kLeinenCargo,
                                                 harvest::kTeppicheCargo, harvest::kPapyrusCargo,
                                                 harvest::kElfenbeinCargo};
    ReportDialog::Texts texts{{harvest::kHarvest, num(r.harvest)},
                              {harvest::kSlaveLoss, num(r.slaveLossPercent)}};
    for (std::size_t port = 0; port < kCargo.size(); ++port)
        texts.emplace_back(kCargo[port], num(r.cargo[port]));
    ReportDialog dialog(harvest::kName, std::move(texts), harvest::kContinue);
    services_.runModal(dialog);
}

void YearEndReports::showMarriage(const MarriageReport& r) {
    ReportDialog dialog(marriage::kName, {{marriage::kText, r.text}}, marriage::kContinue);
    services_.runModal(dialog);
}

void YearEndReports::showCampaign(const CampaignReport& r) {
    ReportDialog dialog(campaign::kName,
                        {{campaign::kSoldierLoss, num(r.soldierLoss)},
                         {campaign::kRiderLoss, num(r.riderLoss)},
                         {campaign::kPrivateerLoss, num(r.privateerLoss)},
                         {campaign::kLandGain, num(r.landGain)},
                         {campaign::kSlavesCaptured, num(r.slavesCaptured)},
                         {campaign::kBooty, num(r.booty)},
                         {campaign::kShipsCaptured, num(r.shipsCaptured)}},
                        campaign::kContinue);
    services_.runModal(dialog);
}

void YearEndReports::showPromotion(const PromotionReport& r) {
    PromotionDialog dialog(services_, r);
    services_.runModal(dialog);
}

void YearEndReports::showChronicle(const ChronicleReport& r) {
    ReportDialog dialog(chronicle::kName,
                        {{chronicle::kYear, r.yearLabel},
                         {chronicle::kWarLine, r.warLine},
                         {chronicle::kFirstText, r.firstText.value_or("")},
                         {chronicle::kSecondText, r.secondText.value_or("")}},
                        chronicle::kContinue);
    services_.runModal(dialog);
}

} // namespace marvola
