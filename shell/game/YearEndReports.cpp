// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game/YearEndReports.h"

#include "resources/YearEndIds.h"
#include "shell/game/ReportDialog.h"
#include "sim/Career.h"
#include "sim/GainFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace marvola {

using namespace ids;

namespace {

// Plain decimal digits, with a minus for negative values and no grouping. Gains go through
// formatGain instead.
std::string num(int32_t n) {
    return fmt::format("{}", n);
}

// The promotion report, whose "Info" opens the description of the new office
// above it.
class PromotionDialog final : public ReportDialog {
  public:
    // Takes title by value, apart from the texts, because the Info handler needs its own copy
    // after the texts have moved into the base class.
    PromotionDialog(ui::DialogServices& services, ReportDialog::Texts texts, std::string title,
                    int newRank)
        : ReportDialog(promotion::kName, std::move(texts), promotion::kContinue) {
        // The handler owns title and newRank but holds services only by reference, so services
        // must outlive this dialog.
        on(promotion::kInfo, [&services, title = std::move(title), newRank](ui::DialogView&) {
            const RankInfoTexts info = rankInfoTexts(newRank);
            ReportDialog dialog(rank_info::kName,
                                {{rank_info::kTitle, title},
                                 {rank_info::kFirstText, std::string(info.first)},
                                 {rank_info::kSecondText, std::string(info.second)}},
                                rank_info::kBack);
            // Runs nested inside the promotion's own modal loop. Its result is dropped, so leaving
            // the description does not end the promotion report.
            services.runModal(dialog);
        });
    }
};

// The button that closes each report of the year end.
std::optional<int> continueIdOf(std::string_view templateName) {
    constexpr std::array<std::pair<std::string_view, int>, 6> kReports{{
        {event::kName, event::kContinue},
        {harvest::kName, harvest::kContinue},
        {campaign::kName, campaign::kContinue},
        {promotion::kName, promotion::kContinue},
        {marriage::kName, marriage::kContinue},
        {chronicle::kName, chronicle::kContinue},
    }};
    for (const auto& [name, id] : kReports)
        if (name == templateName)
            return id;
    // Not an error: showReportAgain takes the empty result as a report to pass over.
    return std::nullopt;
}

} // namespace

void YearEndReports::setMainWindowVisible(bool visible) {
    services_.setMainWindowVisible(visible);
}

// Common path of the reports that need no handler beyond their closing button. How the player
// closed the dialog is not looked at here.
void YearEndReports::show(ShownReport report, int continueId) {
    // Has to come before the next line, which moves the texts out of report; recorded later, the
    // entry would have lost them.
    shown_.push_back(report);
    ReportDialog dialog(report.templateName, std::move(report.texts), continueId);
    services_.runModal(dialog);
}

void YearEndReports::showEvent(const EventReport& r) {
    show({std::string(event::kName),
          {{event::kMessage, r.message},
           {event::kPopularityGain, formatGain(r.popularityGain)},
           {event::kStandingGain, formatGain(r.standingGain)},
           {event::kTax, num(r.tax)}}},
         event::kContinue);
}

// The two fixed figures come first, then one cargo line per port. kCargo is indexed by port, so
// port 0 fills kDattelnCargo and port 6 kElfenbeinCargo; reordering it would put amounts beside
// the wrong goods.
void YearEndReports::showHarvest(const HarvestReport& r) {
    // Ships from port i bring good i + 1.
    constexpr std::array<int, kPortCount> kCargo{harvest::kDattelnCargo,  harvest::kSilberCargo,
                                                 harvest::kGoldCargo,     harvest::kLeinenCargo,
                                                 harvest::kTeppicheCargo, harvest::kPapyrusCargo,
                                                 harvest::kElfenbeinCargo};
    ShownReport shown{
        std::string(harvest::kName),
        {{harvest::kHarvest, num(r.harvest)}, {harvest::kSlaveLoss, num(r.slaveLossPercent)}}};
    for (std::size_t port = 0; port < kCargo.size(); ++port)
        shown.texts.emplace_back(kCargo[port], num(r.cargo[port]));
    show(std::move(shown), harvest::kContinue);
}

void YearEndReports::showMarriage(const MarriageReport& r) {
    show({std::string(marriage::kName), {{marriage::kText, r.text}}}, marriage::kContinue);
}

void YearEndReports::showCampaign(const CampaignReport& r) {
    show({std::string(campaign::kName),
          {{campaign::kSoldierLoss, num(r.soldierLoss)},
           {campaign::kRiderLoss, num(r.riderLoss)},
           {campaign::kPrivateerLoss, num(r.privateerLoss)},
           {campaign::kLandGain, num(r.landGain)},
           {campaign::kSlavesCaptured, num(r.slavesCaptured)},
           {campaign::kBooty, num(r.booty)},
           {campaign::kShipsCaptured, num(r.shipsCaptured)}}},
         campaign::kContinue);
}

// Does the work of show() itself, because show() builds a plain ReportDialog, which has no Info
// handler.
void YearEndReports::showPromotion(const PromotionReport& r) {
    ShownReport shown{std::string(promotion::kName),
                      {{promotion::kSentence, r.sentence}, {promotion::kTitle, r.title}}};
    // A copy is kept, since the texts are moved into the dialog right after.
    shown_.push_back(shown);
    PromotionDialog dialog(services_, std::move(shown.texts), r.title, r.newRank);
    services_.runModal(dialog);
}

void YearEndReports::showChronicle(const ChronicleReport& r) {
    show({std::string(chronicle::kName),
          {{chronicle::kYear, r.yearLabel},
           {chronicle::kWarLine, r.warLine},
           {chronicle::kFirstText, r.firstText.value_or("")},
           {chronicle::kSecondText, r.secondText.value_or("")}}},
         chronicle::kContinue);
}

// True means carry on: either the continue button closed the dialog or the template was unknown
// and nothing opened. The texts are copied, so the kept report can be shown any number of times.
bool showReportAgain(ui::DialogServices& services, const ShownReport& report) {
    const std::optional<int> continueId = continueIdOf(report.templateName);
    if (!continueId)
        return true;
    if (report.templateName != promotion::kName) {
        ReportDialog dialog(report.templateName, report.texts, *continueId);
        return services.runModal(dialog) == *continueId;
    }
    // The office's description follows from the title the report named.
    std::string title;
    // The kept report holds no rank number, only its texts, so the title is picked out by its
    // control id.
    for (const auto& [id, text] : report.texts)
        if (id == promotion::kTitle)
            title = text;
    // The position in rankTitles serves as the rank: a title found at index 3 gives 3. The
    // comparison is exact, and a title not in the list gives -1, which is used only if the player
    // opens Info.
    const auto rank = std::find(rankTitles.begin(), rankTitles.end(), title);
    PromotionDialog dialog(services, report.texts, title,
                           rank == rankTitles.end() ? -1
                                                    : static_cast<int>(rank - rankTitles.begin()));
    return services.runModal(dialog) == *continueId;
}

} // namespace marvola
