// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileErrors.h"

#include <cerrno>
#include <fmt/format.h>

namespace marvola::persist {

std::string fileErrorReason(int error, FileAccess access) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "Zugriff verweigert";
    case ENOSPC:
        return "Kein Platz mehr auf dem Gerät";
    case EDQUOT:
        return "Der zugeteilte Platz auf dem Gerät ist aufgebraucht";
    case ENOENT:
        return access == FileAccess::Read ? "Die Datei wurde nicht gefunden"
                                          : "Der Ordner wurde nicht gefunden";
    case ENAMETOOLONG:
        return "Der Name ist zu lang";
    case EROFS:
        return "Das Gerät ist schreibgeschützt";
    case EISDIR:
        return "Das ist ein Verzeichnis";
    case ENOTDIR:
        return "Ein Teil des Pfads ist kein Verzeichnis";
    case ENODEV:
    case ENXIO:
        return "Das ist keine gewöhnliche Datei";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen";
    case EFBIG:
        return "Die Datei wäre größer als erlaubt";
    case EIO:
        return "Fehler beim Lesen oder Schreiben des Geräts";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ENOMEM:
        return "Nicht genug Speicher";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei ist in Gebrauch";
    case 0:
        return "Der Grund ist unbekannt";
    default:
        return fmt::format("Systemfehler Nr. {}", error);
    }
}

std::string fileErrorText(std::string_view sentence, std::string_view path,
                          std::string_view reason) {
    return fmt::format("{}\r\n„{}“: {}", sentence, path, reason);
}

} // namespace marvola::persist
