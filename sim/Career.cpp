// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Career.h"

#include "sim/GameState.h"
#include "sim/Marked.h"

#include <fmt/format.h>

namespace marvola {
namespace {

template <typename T> bool exceeds(T value, const std::optional<T>& bound) {
    return !bound || value > *bound;
}

bool qualifies(const GameState& state, const PromotionRule& rule) {
    return state.money > rule.money && exceeds(state.soldiers, rule.soldiers) &&
           exceeds(state.riders, rule.riders) && exceeds(state.land, rule.land) &&
           exceeds(state.popularity, rule.popularity) &&
           exceeds(state.nobleStanding, rule.nobleStanding) && exceeds(state.ships, rule.ships);
}

} // namespace

std::string titleForRank(int index) {
    if (index < 0 || index >= kRankCount)
        return {};
    return std::string(rankTitles[index]);
}

std::optional<PromotionReport> checkPromotion(GameState& state) {
    if (state.rankIndex < 0 || state.rankIndex >= kRankCount - 1)
        return std::nullopt;
    if (!qualifies(state, promotionRules[state.rankIndex]))
        return std::nullopt;

    ++state.rankIndex;
    state.rankTitle = titleForRank(state.rankIndex);

    PromotionReport report;
    // The dialog's fixed texts continue this into one sentence ending with the
    // title, so the name is never cut.
    report.sentence = fmt::format(N_("{} darf sich, Dank seiner hervorragenden"), state.playerName);
    report.title = state.rankTitle;
    report.newRank = state.rankIndex;
    return report;
}

RankInfoTexts rankInfoTexts(int index) {
    switch (index) {
    case 1:
        return {N_("Wer den militärischen Rang des Zenturio hatte, führte eine Zenturie, die "
                   "ungefähr aus 100 Mann bestand an. Er mußte nicht nur die Soldaten in die "
                   "Schlacht führen, sondern war auch verantwortlich für"),
                N_("deren Disziplin und Ausbildung.")};
    case 3:
        return {
            N_("Der Legat ist ein Gesandter des Senats mit Sonderauftrag. Aber auch Gehilfen des "
               "Feldherren oder Statthalters trugen die Bezeichnung Legat. Seit Augustus "
               "befehligte ein Legat eine Legion."),
            {}};
    case 4:
        return {
            N_("Ein Patrizier ist Angehöriger eines Geburtsadels, der sich während der Monarchie "
               "in Rom gebildet hatte. Oder Mitglied einer Plebejerfamilie, die von einem Konsul "
               "geadelt worden war. Lange"),
            N_("Zeit waren alle führenden Beamten Patrizier.")};
    case 5:
        return {
            N_("Die Ritter oder equites sind Bürger- soldaten mit genügend Geldmitteln, um sich "
               "ein Pferd leisten zu können. Sie gehören also einer wohlhabenden Klasse an. Sie "
               "sind Verpächter, Finanzbeamte oder Kaufleute in Rom und häufen zum"),
            N_("Beispiel als Steuereintreiber in Provinzen ungeheure Geldmengen an. Der "
               "Ritterstand ist nicht vererbbar. Ritter sind Bürokraten, Statthalter mehrerer "
               "Provinzen, Beamte, Präfekten der Polizei und der Prätoren.")};
    case 8:
        return {N_("Zehn vom Volk gewählte Magistrate mit Vetorecht gegen Beschlüsse von Kollegen "
                   "oder anderen Magistraten."),
                {}};
    case 10:
        return {
            N_("Jeweils zwei römische Beamte, die unter anderem für die Aufstellung der Bürger- "
               "und Senatslisten, für die Vermögensschätzung und die Sittenaufsicht zuständig "
               "waren"),
            {}};
    case 12:
        return {N_("Oberste Finanzbeamte Roms."), {}};
    case 13:
        return {N_("Beamte, denen unter anderem Polizei, Bauwesen, Feuerwehr, Verkehr und "
                   "Getreideversorgung unterstanden."),
                {}};
    case 15:
        return {
            N_("Titel der beiden höchsten römischen Staatsbeamten. Sie beriefen die Senats- und "
               "Volksversammlungen ein und leiteten sie, sie führten die Beschlüsse aus, und sie "
               "erhielten im Kriegsfall den Oberbefhel über das Heer."),
            {}};
    default:
        return {};
    }
}

} // namespace marvola
