#include "shell/game/YearEndReports.h"

#include "shell/game/ReportDialog.h"
#include "sim/Career.h"
#include "sim/GainFormat.h"

#include <fmt/format.h>

namespace marvola {

namespace {

std::string num(int32_t n) {
    return fmt::format("{}", n);
}

// The promotion report, whose "Info" opens the description of the new office
// above it.
class PromotionDialog final : public ReportDialog {
  public:
    PromotionDialog(ui::DialogServices& services, const PromotionReport& report)
        : ReportDialog("BILANZ4", {{500, report.sentence}, {501, report.title}}, 502) {
        on(503, [&services, report](ui::DialogView&) {
            const RankInfoTexts info = rankInfoTexts(report.newRank);
            ReportDialog dialog("INFORMATION",
                                {{501, report.title},
                                 {703, std::string(info.first)},
                                 {704, std::string(info.second)}},
                                502);
            services.runModal(dialog);
        });
    }
};

} // namespace

void YearEndReports::setMainWindowVisible(bool visible) {
    services_.setMainWindowVisible(visible);
}

void YearEndReports::showEvent(const EventReport& r) {
    ReportDialog dialog("BILANZ1",
                        {{801, r.message},
                         {802, formatGain(r.popularityGain)},
                         {803, formatGain(r.standingGain)},
                         {804, num(r.tax)}},
                        800);
    services_.runModal(dialog);
}

void YearEndReports::showHarvest(const HarvestReport& r) {
    ReportDialog::Texts texts{{300, num(r.harvest)}, {308, num(r.slaveLossPercent)}};
    for (int port = 0; port < kPortCount; ++port)
        texts.emplace_back(301 + port, num(r.cargo[static_cast<std::size_t>(port)]));
    ReportDialog dialog("BILANZ2", std::move(texts), 309);
    services_.runModal(dialog);
}

void YearEndReports::showMarriage(const MarriageReport& r) {
    ReportDialog dialog("HEIRAT", {{1305, r.text}}, 1304);
    services_.runModal(dialog);
}

void YearEndReports::showCampaign(const CampaignReport& r) {
    ReportDialog dialog("BILANZ3",
                        {{400, num(r.soldierLoss)},
                         {401, num(r.riderLoss)},
                         {402, num(r.privateerLoss)},
                         {403, num(r.landGain)},
                         {404, num(r.slavesCaptured)},
                         {405, num(r.booty)},
                         {406, num(r.shipsCaptured)}},
                        407);
    services_.runModal(dialog);
}

void YearEndReports::showPromotion(const PromotionReport& r) {
    PromotionDialog dialog(services_, r);
    services_.runModal(dialog);
}

void YearEndReports::showChronicle(const ChronicleReport& r) {
    ReportDialog dialog("BILANZ5",
                        {{1300, r.yearLabel},
                         {1301, r.warLine},
                         {1302, r.firstText.value_or("")},
                         {1303, r.secondText.value_or("")}},
                        1304);
    services_.runModal(dialog);
}

} // namespace marvola
