// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Chronicle.h"

#include "sim/GameState.h"
#include "sim/Marked.h"

#include <fmt/format.h>

#include <cstddef>

namespace marvola {
namespace {

// Builds the chronicle page of a year from its label, a line on war or peace, and the texts found
// in chronicleTexts. The lookup returns a pointer into that table, while the report gets string
// copies of its own. Only the war line is cut to a length.
constexpr std::size_t kWarLineMaxChars = 201;

// Cuts a UTF-8 text after `maxChars` characters without splitting one.
std::string cutToChars(std::string text, std::size_t maxChars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) == 0x80u)
            continue; // continuation byte
        // Tested on a lead byte before it is counted: with maxChars 2, "aßb" is cut at byte 3,
        // behind both bytes of the ß.
        if (chars == maxChars) {
            text.resize(i);
            break;
        }
        ++chars;
    }
    return text;
}

} // namespace

const ChronicleEntry* chronicleEntryFor(int16_t year) {
    for (const ChronicleEntry& entry : chronicleTexts) {
        if (entry.year == year)
            return &entry;
    }
    return nullptr;
}

ChronicleReport chronicleFor(int16_t year, bool afterChrist,
                             const std::optional<std::string>& enemy) {
    ChronicleReport report;
    report.yearLabel = yearLabelOf(year, afterChrist);
    report.warLine =
        enemy ? cutToChars(fmt::format(N_("Rom führt Krieg gegen {}"), *enemy), kWarLineMaxChars)
              : std::string(N_("In Rom herrscht Frieden."));
    // Entries carry no era; without this return 133 n.Chr. would show the texts of 133 v.Chr.
    if (afterChrist)
        return report;
    if (const ChronicleEntry* entry = chronicleEntryFor(year)) {
        report.firstText = std::string(entry->first);
        if (!entry->second.empty())
            report.secondText = std::string(entry->second);
    }
    return report;
}

} // namespace marvola
