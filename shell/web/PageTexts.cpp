// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/web/PageTexts.h"

#include "ui/Translate.h"

#include <string_view>

namespace marvola::web {

namespace {

// Every text page.js passes through say(), word for word.
constexpr std::string_view kPageTexts[] = {
    N_("Noch kein Jahr beendet."),
    N_("Schließen"),
    N_("Bild"),
    N_("Chronik herunterladen"),
    N_("Gespeicherte Spiele in diesem Browser:"),
    N_("In diesem Browser ist noch kein Spiel gespeichert."),
    N_("Gespeicherte Spiele"),
    N_("Datei &hochladen …"),
    N_("  (automatisch)"),
    N_("Löschen"),
    N_("Behalten"),
    N_("Soll der Spielstand „{}“ mit seiner Chronik gelöscht werden?"),
    N_("Nur Spielstände (.sav) können geladen werden."),
    N_("Die Datei ist zu groß."),
    N_("{}: noch keine Jahre"),
    N_("☰ Menü"),
    N_("Das Spiel ist beendet."),
    N_("Neu beginnen"),
    N_("Neu laden"),
    N_("Das Spiel ist auf einen Fehler gestoßen und wurde angehalten. Gespeicherte Spiele und "
       "die automatischen Sicherungen bleiben erhalten."),
};

} // namespace

nlohmann::ordered_json pageTexts() {
    // Starts as an empty object rather than null, so that German gives an object without entries,
    // which snapshotJson tests with empty() and then leaves out.
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    if (ui::language() == ui::Language::German)
        return texts;
    // The German text itself is the key, with its & marks and {} placeholders untouched, since the
    // page looks its texts up word for word; changing one here means changing it in page.js too.
    // The language is read at each call, so a switch shows in the next snapshot.
    for (const std::string_view german : kPageTexts)
        texts[std::string(german)] = ui::tr(german);
    return texts;
}

} // namespace marvola::web
