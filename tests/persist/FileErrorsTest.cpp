// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileErrors.h"
#include "persist/Messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace marvola::persist {
namespace {

// Pins down the German wording for file errors: fileErrorReason picks a reason from an errno value
// and the kind of access, and fileErrorText sets such a reason behind a known sentence and the
// quoted path. The first test walks a table of errors, the second composes one whole text.
TEST(FileErrors, EveryReasonIsGermanAndSaysWhatWentWrong) {
    struct Case {
        int error;
        FileAccess access;
        const char* reason;
    };
    // ENOENT stands here twice because the access decides its text: a missing file on reading, a
    // missing folder on writing. 0 and EPROTO reach the fallbacks, an unknown reason and the bare
    // number, 71 on Linux.
    const Case cases[] = {
        {EACCES, FileAccess::Read, "Zugriff verweigert"},
        {EPERM, FileAccess::Write, "Zugriff verweigert"},
        {ENOSPC, FileAccess::Write, "Kein Platz mehr auf dem Gerät"},
        {ENOENT, FileAccess::Read, "Die Datei wurde nicht gefunden"},
        {ENOENT, FileAccess::Write, "Der Ordner wurde nicht gefunden"},
        {ENAMETOOLONG, FileAccess::Write, "Der Name ist zu lang"},
        {EROFS, FileAccess::Write, "Das Gerät ist schreibgeschützt"},
        {EISDIR, FileAccess::Read, "Das ist ein Verzeichnis"},
        {ENOTDIR, FileAccess::Write, "Ein Teil des Pfads ist kein Verzeichnis"},
        {ENODEV, FileAccess::Read, "Das ist keine gewöhnliche Datei"},
        {EFBIG, FileAccess::Write, "Die Datei wäre größer als erlaubt"},
        {EIO, FileAccess::Read, "Fehler beim Lesen oder Schreiben des Geräts"},
        {EMFILE, FileAccess::Read, "Zu viele offene Dateien"},
        {0, FileAccess::Read, "Der Grund ist unbekannt"},
        {EPROTO, FileAccess::Write, "Systemfehler Nr. 71"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileErrorReason(c.error, c.access), c.reason) << c.error;
}

// The sentence the player knows stays the first line, word for word.
TEST(FileErrors, TheTextKeepsTheKnownSentenceFirst) {
    // CR LF ends the known sentence; path and reason share the second line.
    EXPECT_EQ(fileErrorText(kSaveFailedMessage, "/tmp/rom.sav", "Zugriff verweigert"),
              "Der Spielstand konnte nicht gespeichert werden.\r\n„/tmp/rom.sav“: Zugriff "
              "verweigert");
}

} // namespace
} // namespace marvola::persist
