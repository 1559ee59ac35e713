// What a player reads of an error: never its kind, always what happened and what to do.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/player_text.h"

namespace orv {
namespace {

// Each case passes a kind and a raw message. The shown text is the message followed by advice
// chosen by the kind, and an archive message about a block reference becomes a statement that the
// archive is damaged. With the convert kind or an empty kind, the text only gains a final full
// stop when it lacks one.
TEST(PlayerText, SaysWhatHappenedAndWhatToDoWithoutTheKind) {
    const struct {
        const char* kind;
        const char* message;
        const char* shown;
    } kCases[] = {
        {kArchiveError,
         "Das Archiv data27.rda konnte nicht gelesen werden: Blockverweis 38331 zeigt hinter das Dateiende.",
         "Das Spielarchiv data27.rda ist beschädigt. Prüfen Sie die Spieldateien im Launcher (Steam: „Dateien auf "
         "Fehler überprüfen“) und lesen Sie die Daten dann neu ein."},
        {kArchiveError, "Kein RDA-Archiv",
         "Kein RDA-Archiv. Prüfen Sie die Spieldateien im Launcher (Steam: „Dateien "
         "auf Fehler überprüfen“) und lesen Sie die Daten dann neu ein."},
        {kXmlError, "Die Datei assets.xml ist kein gültiges XML.",
         "Die Datei assets.xml ist kein gültiges XML. Lesen Sie die Daten neu ein; bleibt der Fehler, prüfen Sie die "
         "Spieldateien im Launcher."},
        {kFileError, "Die Datei \"x\" kann nicht geschrieben werden",
         "Die Datei \"x\" kann nicht geschrieben werden. Prüfen Sie, ob der Ordner erreichbar und beschreibbar ist und "
         "ob der Datenträger Platz hat."},
        {kConvertError, "\"x\" ist keine ganze Zahl.", "\"x\" ist keine ganze Zahl."},
        {"", "Etwas ging schief", "Etwas ging schief."},
    };
    for (const auto& c : kCases) {
        const std::string shown = PlayerText(c.kind, c.message);
        EXPECT_EQ(shown, c.shown) << c.kind;
        // TechnicalText, by contrast, puts the kind first, as "EXmlError: x" shows.
        EXPECT_FALSE(shown.starts_with("E") && std::string(c.kind).size() > 0 && shown.starts_with(c.kind)) << shown;
    }
    EXPECT_EQ(TechnicalText(kXmlError, "x"), "EXmlError: x");
}

// The log keeps what the player did not read, one line per entry after the time; without a file
// set, entries go nowhere.
TEST(Log, AppendsOneLinePerEntry) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "orvelin-log-test" / "Orvelin.log";
    // The folder is removed first, so every line in the file must come from this test.
    std::filesystem::remove_all(file.parent_path());
    // No log file is set yet, so this line must go nowhere; the same holds after SetLogFile({}).
    LogLine("before any file");
    SetLogFile(file);
    LogLine(TechnicalText(kArchiveError, "eins"));
    LogLine("zwei");
    SetLogFile({});
    LogLine("after");
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // A time stamp, two spaces, then the entry text.
    EXPECT_TRUE(lines[0].ends_with("  EArchiveError: eins")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with("  zwei")) << lines[1];
    // The line starts with a date, so its fifth character is the hyphen after a four-digit year.
    EXPECT_EQ(lines[0].substr(4, 1), "-");  // 2026-12-17 …
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace
}  // namespace orv
