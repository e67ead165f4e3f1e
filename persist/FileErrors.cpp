// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileErrors.h"
#include "sim/Marked.h"

#include <cerrno>
#include <fmt/format.h>

namespace marvola::persist {

// Maps the errno of a failed call to one reason, which fileErrorText can then place after the
// file's name. The caller has to take errno before another call changes it.
std::string fileErrorReason(int error, FileAccess access) {
    switch (error) {
    case EACCES:
    case EPERM:
        return N_("Zugriff verweigert");
    case ENOSPC:
        return N_("Kein Platz mehr auf dem Gerät");
    case EDQUOT:
        return N_("Der zugeteilte Platz auf dem Gerät ist aufgebraucht");
    case ENOENT:
        // The only case where access matters: when writing, the file itself need not exist yet, so
        // what is missing is its folder.
        return access == FileAccess::Read ? N_("Die Datei wurde nicht gefunden")
                                          : N_("Der Ordner wurde nicht gefunden");
    case ENAMETOOLONG:
        return N_("Der Name ist zu lang");
    case EROFS:
        return N_("Das Gerät ist schreibgeschützt");
    case EISDIR:
        return N_("Das ist ein Verzeichnis");
    case ENOTDIR:
        return N_("Ein Teil des Pfads ist kein Verzeichnis");
    case ENODEV:
    case ENXIO:
        return N_("Das ist keine gewöhnliche Datei");
    case ELOOP:
        return N_("Zu viele symbolische Verknüpfungen");
    case EFBIG:
        return N_("Die Datei wäre größer als erlaubt");
    case EIO:
        return N_("Fehler beim Lesen oder Schreiben des Geräts");
    case EMFILE:
    case ENFILE:
        return N_("Zu viele offene Dateien");
    case ENOMEM:
        return N_("Nicht genug Speicher");
    case EBUSY:
    case ETXTBSY:
        return N_("Die Datei ist in Gebrauch");
    // Without this case an errno that was never set would be shown as system error number 0.
    case 0:
        return N_("Der Grund ist unbekannt");
    default:
        // The number is kept in the text, so an error not listed above can still be looked up.
        return fmt::format(N_("Systemfehler Nr. {}"), error);
    }
}

std::string fileErrorText(std::string_view sentence, std::string_view path,
                          std::string_view reason) {
    // Path and reason go in as arguments, never as part of a format string, so braces in a file
    // name such as "a{}b.sav" are shown as they are.
    return fmt::format("{}\r\n{}", sentence, fmt::format(N_("„{}“: {}"), path, reason));
}

} // namespace marvola::persist
