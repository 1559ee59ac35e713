<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Orvelin: die Gegenstände des Handwerkers aus Anno 1800</source>
        <translation>Orvelin: the craftable items of Anno 1800</translation>
    </message>
    <message>
        <source>Hauptverzeichnis des Spiels Anno 1800.</source>
        <translation>Main folder of the game Anno 1800.</translation>
    </message>
    <message>
        <source>Fenster als PNG speichern und beenden.</source>
        <translation>Save the window as PNG and quit.</translation>
    </message>
    <message>
        <source>Mit --screenshot: diesen Gegenstand im Detailfeld zeigen.</source>
        <translation>With --screenshot: show this item in the detail panel.</translation>
    </message>
    <message>
        <source>Die Schaltflächen der einzelnen Vorbereitungsschritte zeigen.</source>
        <translation>Show the buttons of the single preparation steps.</translation>
    </message>
    <message>
        <source>Unbekanntes Argument: %1</source>
        <translation>Unknown argument: %1</translation>
    </message>
    <message>
        <source>--item erwartet eine GUID aus Ziffern: %1</source>
        <translation>--item expects a GUID made of digits: %1</translation>
    </message>
    <message>
        <source>--item gilt nur zusammen mit --screenshot</source>
        <translation>--item works only together with --screenshot</translation>
    </message>
    <message>
        <source>die Daten enthalten keinen Gegenstand %1</source>
        <translation>the data holds no item %1</translation>
    </message>
    <message>
        <source>Die Daten in &quot;%1&quot; sind unvollständig:</source>
        <translation>The data in &quot;%1&quot; is incomplete:</translation>
    </message>
    <message>
        <source>Unter &quot;%1&quot; liegen keine Daten des Programms (XMLN/XML).</source>
        <translation>There is no program data under &quot;%1&quot; (XMLN/XML).</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>geändert</source>
        <translation>changed</translation>
    </message>
    <message>
        <source>Vorher: erstellt %1, Spielversion %2</source>
        <translation>Before: created %1, game version %2</translation>
    </message>
    <message>
        <source>Jetzt: erstellt %1, Spielversion %2</source>
        <translation>Now: created %1, game version %2</translation>
    </message>
    <message>
        <source>Keine Änderungen.</source>
        <translation>No changes.</translation>
    </message>
    <message>
        <source>%1 neu, %2 geändert, %3 entfernt</source>
        <translation>%1 new, %2 changed, %3 removed</translation>
    </message>
    <message>
        <source>Keine vorherigen Daten vorhanden: es gibt nichts zu vergleichen.</source>
        <translation>No previous data: there is nothing to compare.</translation>
    </message>
    <message>
        <source>Ein anderer Arbeitsordner zum Vergleich, etwa eine Sicherung (sonst die Daten, die der letzte Lauf ersetzt hat)</source>
        <translation>Another working folder to compare with, such as a backup (otherwise the data the last run replaced)</translation>
    </message>
    <message>
        <source>ORDNER</source>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Als JSON: Datum und Version beider Datensätze, neue, entfallene und geänderte Items</source>
        <translation>As JSON: date and version of both data sets, new, removed and changed items</translation>
    </message>
    <message>
        <source>Was sich für die Items seit den vorherigen Daten geändert hat</source>
        <translation>What changed for the items since the previous data</translation>
    </message>
    <message>
        <source>Unter %1 liegen keine Daten von Orvelin (%2 fehlt oder ist leer).</source>
        <translation>There is no Orvelin data under %1 (%2 is missing or empty).</translation>
    </message>
    <message>
        <source>Die GUID des Items</source>
        <translation>The item&apos;s GUID</translation>
    </message>
    <message>
        <source>Das Detailfeld als JSON: jedes sichtbare Element mit Text und Platz, und die Wirkungen, die nur die allgemeine Zeile zeigt</source>
        <translation>The detail panel as JSON: every visible element with its text and place, and the effects that only the general line shows</translation>
    </message>
    <message>
        <source>Alte Welt</source>
        <translation>The Old World</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>The Arctic</translation>
    </message>
    <message>
        <source>Die Items einer Region (sonst alle)</source>
        <translation>The items of one region (otherwise all)</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>Wörter, die das Detailfeld oder die GUID jedes Items enthalten muss</source>
        <translation>Words that each item&apos;s detail panel or GUID must contain</translation>
    </message>
    <message>
        <source>WORT</source>
        <translation>WORD</translation>
    </message>
    <message>
        <source>Items dieser Seltenheit (siehe filters)</source>
        <translation>Items of this rarity (see filters)</translation>
    </message>
    <message>
        <source>Items dieses Einsatzorts (siehe filters)</source>
        <translation>Items for this place of use (see filters)</translation>
    </message>
    <message>
        <source>WIRKUNG</source>
        <translation>EFFECT</translation>
    </message>
    <message>
        <source>Items mit dieser Wirkung (siehe filters)</source>
        <translation>Items with this effect (see filters)</translation>
    </message>
    <message>
        <source>Nur die Items, die das Fenster als Favoriten markiert hat</source>
        <translation>Only the items the window has marked as favourites</translation>
    </message>
    <message>
        <source>Jedes Item mit Name, Region, Seltenheit, Einsatzort, Wirkungen und Preis</source>
        <translation>Each item with name, region, rarity, place of use, effects and price</translation>
    </message>
    <message>
        <source>Als JSON, mit den Sprachen, die die Daten anbieten</source>
        <translation>As JSON, with the languages the data offers</translation>
    </message>
    <message>
        <source>Markdown für Wikis, JSON für Tabellen und Skripte</source>
        <translation>Markdown for wikis, JSON for spreadsheets and scripts</translation>
    </message>
    <message>
        <source>Was das Detailfeld für ein Item zeigt</source>
        <translation>What the detail panel shows for an item</translation>
    </message>
    <message>
        <source>Die passenden Items mit GUID und deutschem Namen</source>
        <translation>The matching items with GUID and name</translation>
    </message>
    <message>
        <source>Jedes Item mit allen seinen Zeilen</source>
        <translation>Every item with all its lines</translation>
    </message>
    <message>
        <source>darf nicht leer sein</source>
        <translation>must not be empty</translation>
    </message>
    <message>
        <source>%1 ist nicht der Ordner von Anno 1800: darin fehlt Bin/Win64/Anno1800.exe.</source>
        <translation>%1 is not the Anno 1800 folder: Bin/Win64/Anno1800.exe is missing from it.</translation>
    </message>
    <message>
        <source>Im Ordner %1 fehlt das Programm, das die Archive liest; der Lauf wird scheitern.</source>
        <translation>The program that reads the archives is missing from the folder %1; the run will fail.</translation>
    </message>
    <message>
        <source>Der Ordner des Spiels (der mit Bin und maindata)</source>
        <translation>The game&apos;s folder (the one with Bin and maindata)</translation>
    </message>
    <message>
        <source>Der Arbeitsordner; die Daten kommen in seinen Ordner XMLN</source>
        <translation>The working folder; the data goes into its folder XMLN</translation>
    </message>
    <message>
        <source>Die Arbeitsordner behalten (XMLN/ORG, XMLN/TMP, DATA/TMP/IMG)</source>
        <translation>Keep the work folders (XMLN/ORG, XMLN/TMP, DATA/TMP/IMG)</translation>
    </message>
    <message>
        <source>Kein Fortschrittsbalken und keine Liste nicht umgewandelter Texturen</source>
        <translation>No progress bar and no list of unconverted textures</translation>
    </message>
    <message>
        <source>Liest die Archive des Spiels und schreibt die Daten des Programms</source>
        <translation>Reads the game&apos;s archives and writes the program&apos;s data</translation>
    </message>
    <message>
        <source>Die Textur</source>
        <translation>The texture</translation>
    </message>
    <message>
        <source>Das Bild, das geschrieben wird</source>
        <translation>The picture to write</translation>
    </message>
    <message>
        <source>Auf diese Größe umrechnen, wie die Datenvorbereitung es für die Icons tut</source>
        <translation>Scale to this size, as the data preparation does for the icons</translation>
    </message>
    <message>
        <source>BREITExHÖHE</source>
        <translation>WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>not WIDTHxHEIGHT</source>
        <translation>not WIDTHxHEIGHT</translation>
    </message>
    <message>
        <source>Eine Textur als PNG-Bild</source>
        <translation>A texture as a PNG picture</translation>
    </message>
    <message>
        <source>Nicht erwartet: %1</source>
        <translation>Not expected: %1</translation>
    </message>
    <message>
        <source>Es fehlt ein Befehl.</source>
        <translation>A command is missing.</translation>
    </message>
    <message>
        <source>Es fehlt: %1</source>
        <translation>Missing: %1</translation>
    </message>
    <message>
        <source>Es fehlt der Wert zu %1</source>
        <translation>The value of %1 is missing</translation>
    </message>
    <message>
        <source>Ungültiger Wert für %1: %2 (erlaubt: %3)</source>
        <translation>Invalid value for %1: %2 (allowed: %3)</translation>
    </message>
    <message>
        <source>Ungültiger Wert: %1</source>
        <translation>Invalid value: %1</translation>
    </message>
    <message>
        <source>Der Aufruf passt nicht: %1</source>
        <translation>The command line does not fit: %1</translation>
    </message>
    <message>
        <source>Aufruf</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPTIONEN</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>BEFEHL</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>nötig</source>
        <translation>required</translation>
    </message>
    <message>
        <source>Argumente</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Diese Hilfe zeigen und beenden</source>
        <translation>Show this help and exit</translation>
    </message>
    <message>
        <source>Aufruf: orvelin-cli BEFEHL [ARGUMENTE]</source>
        <translation>Usage: orvelin-cli COMMAND [ARGUMENTS]</translation>
    </message>
    <message>
        <source>Aufruf: orvelin-cli %1</source>
        <translation>Usage: orvelin-cli %1</translation>
    </message>
    <message>
        <source>Der Arbeitsordner, dessen Ordner XMLN die Daten hält (sonst der des Fensters)</source>
        <translation>The working folder whose folder XMLN holds the data (otherwise the window&apos;s)</translation>
    </message>
    <message>
        <source>Die Sprache der Texte des Spiels, als Kürzel (de, en, fr, …; sonst de)</source>
        <translation>The language of the game&apos;s texts, as a code (de, en, fr, …; otherwise de)</translation>
    </message>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Die Sprache &quot;%1&quot; bieten die Daten nicht an; sie bieten: %2.</source>
        <translation>The data does not offer the language &quot;%1&quot;; it offers: %2.</translation>
    </message>
    <message>
        <source>Die Item-Ansicht und die Datenvorbereitung von Orvelin ohne Fenster.</source>
        <translation>Orvelin&apos;s item view and data preparation without a window.</translation>
    </message>
    <message>
        <source>Die Version des Programms zeigen und beenden</source>
        <translation>Show the program&apos;s version and exit</translation>
    </message>
    <message>
        <source>Meldungen nennen auch die Art des Fehlers und seine technischen Einzelheiten</source>
        <translation>Messages also name the kind of error and its technical details</translation>
    </message>
    <message>
        <source>Befehle</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Seltenheit</source>
        <translation>Rarity</translation>
    </message>
    <message>
        <source>Einsatzort</source>
        <translation>Place of use</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>%1 „%2“ kommt in den Daten nicht vor.</source>
        <translation>%1 “%2” does not occur in the data.</translation>
    </message>
    <message>
        <source>Die Daten bieten keine an.</source>
        <translation>The data offers none.</translation>
    </message>
    <message>
        <source>Angeboten werden:</source>
        <translation>The data offers:</translation>
    </message>
    <message>
        <source>Die Beispieldaten des Programms sind keine Spielversion: es gibt nichts zu vergleichen.</source>
        <translation>The program&apos;s sample data is no game version: there is nothing to compare.</translation>
    </message>
    <message>
        <source>GEBÄUDE</source>
        <translation>BUILDING</translation>
    </message>
    <message>
        <source>Items, die dieses Gebäude oder diese Gebäudegruppe beeinflussen (siehe filters)</source>
        <translation>Items that affect this building or building group (see filters)</translation>
    </message>
    <message>
        <source>Die Reihenfolge (sonst die der Liste); effect: nach der Wirkung von --effect, die stärkste zuerst</source>
        <translation>The order (else the list&apos;s); effect: by the effect named by --effect, the strongest first</translation>
    </message>
    <message>
        <source>Die Wörter für --rarity, --place, --effect und --target von list, jeweils mit ihrer Anzahl</source>
        <translation>The words for --rarity, --place, --effect and --target of list, each with its count</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>--sort effect ordnet nach der Wirkung, die --effect nennt.</source>
        <translation>--sort effect orders by the effect that --effect names.</translation>
    </message>
    <message>
        <source>Mit --screenshot: den Vergleich dieser Gegenstände zeigen.</source>
        <translation>With --screenshot: show the comparison of these items.</translation>
    </message>
    <message>
        <source>--compare erwartet GUIDs aus Ziffern: %1</source>
        <translation>--compare expects GUIDs made of digits: %1</translation>
    </message>
    <message>
        <source>--compare gilt nur zusammen mit --screenshot</source>
        <translation>--compare works only together with --screenshot</translation>
    </message>
    <message>
        <source>Die GUIDs von zwei oder drei Items</source>
        <translation>The GUIDs of two or three items</translation>
    </message>
    <message>
        <source>Die Tabelle als JSON: die Items, dann jede Zeile mit Art, Werten und den besten Werten</source>
        <translation>The table as JSON: the items, then every row with its kind, values and best values</translation>
    </message>
    <message>
        <source>Zwei oder drei Items nebeneinander, als Markdown-Tabelle</source>
        <translation>Two or three items side by side, as a Markdown table</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Verglichen werden zwei oder drei Items, nicht %1.</source>
        <translation>Two or three items can be compared, not %1.</translation>
    </message>
    <message>
        <source>Das Item %1 ist zweimal genannt.</source>
        <translation>The item %1 is named twice.</translation>
    </message>
    <message>
        <source>Kosten gesamt</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>Kosten: %1</source>
        <translation>Cost: %1</translation>
    </message>
</context>
<context>
    <name>List</name>
    <message>
        <source>Alte Welt</source>
        <translation>Old World</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Entfernte Items anzeigen</source>
        <translation>Show removed items</translation>
    </message>
    <message>
        <source>%1.%2.%3</source>
        <translation>%3-%2-%1</translation>
    </message>
    <message>
        <source>Seit %1: %2 neu, %3 geändert, %4 entfernt</source>
        <translation>Since %1: %2 new, %3 changed, %4 removed</translation>
    </message>
    <message>
        <source>Seit %1 (Spielversion %2 → %3): %4 neu, %5 geändert, %6 entfernt</source>
        <translation>Since %1 (game version %2 → %3): %4 new, %5 changed, %6 removed</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Suchen …</source>
        <translation>Search …</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Nur die Items, die das letzte Spielupdate neu gebracht oder geändert hat</source>
        <translation>Only the items that the last game update added or changed</translation>
    </message>
    <message>
        <source>Listenreihenfolge</source>
        <translation>List order</translation>
    </message>
    <message>
        <source>Seltenheit</source>
        <translation>Rarity</translation>
    </message>
    <message>
        <source>Verkaufspreis</source>
        <translation>Sale price</translation>
    </message>
    <message>
        <source>Einsatzort</source>
        <translation>Place of use</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Sortierung</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Nur Favoriten</source>
        <translation>Favourites only</translation>
    </message>
    <message>
        <source>Nur Änderungen</source>
        <translation>Changes only</translation>
    </message>
    <message>
        <source>%1 von %2 Items</source>
        <translation>%1 of %2 items</translation>
    </message>
    <message>
        <source>Keine Items gefunden</source>
        <translation>No items found</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Geändert</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>%1 %2 UTC</source>
        <translation>%1 %2 UTC</translation>
    </message>
    <message>
        <source>nach Wirkung</source>
        <translation>by effect</translation>
    </message>
    <message>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <source>Filter zurücksetzen</source>
        <translation>Reset filters</translation>
    </message>
    <message>
        <source>Namen anzeigen</source>
        <translation>Show names</translation>
    </message>
    <message>
        <source>Der Gegenstand %1 ist in den Daten nicht vorhanden.</source>
        <translation>The item %1 is not in the data.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Prüfen Sie die Spieldateien im Launcher (Steam: „Dateien auf Fehler überprüfen“) und lesen Sie die Daten dann neu ein.</source>
        <translation>Verify the game files in the launcher (Steam: “Verify integrity of game files”) and then reload the data.</translation>
    </message>
    <message>
        <source>Installieren Sie Orvelin neu: das Programm fehlt in seinen Dateien oder darf nicht starten.</source>
        <translation>Reinstall Orvelin: the program is missing from its files or is not allowed to start.</translation>
    </message>
    <message>
        <source>Lesen Sie die Daten neu ein; bleibt der Fehler, prüfen Sie die Spieldateien im Launcher.</source>
        <translation>Reload the data; if the error remains, verify the game files in the launcher.</translation>
    </message>
    <message>
        <source>Prüfen Sie, ob der Ordner erreichbar und beschreibbar ist und ob der Datenträger Platz hat.</source>
        <translation>Check that the folder can be reached and written to and that the drive has space left.</translation>
    </message>
    <message>
        <source>Das Archiv %1 konnte nicht gelesen werden: %2</source>
        <translation>The archive %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Das Spielarchiv %1 ist beschädigt.</source>
        <translation>The game archive %1 is damaged.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden.</source>
        <translation>The file &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht ersetzt werden.</source>
        <translation>The file &quot;%1&quot; cannot be replaced.</translation>
    </message>
    <message>
        <source>Das XML-Dokument &quot;%1&quot; hat kein Wurzelelement.</source>
        <translation>The XML document &quot;%1&quot; has no root element.</translation>
    </message>
    <message>
        <source>Das XML-Dokument &quot;%1&quot; hat schon ein Wurzelelement.</source>
        <translation>The XML document &quot;%1&quot; already has a root element.</translation>
    </message>
    <message>
        <source>Kein %1 mit der GUID &quot;%2&quot; gefunden.</source>
        <translation>No %1 with the GUID &quot;%2&quot; found.</translation>
    </message>
    <message>
        <source>zu wenig Arbeitsspeicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>interner Fehler des XML-Lesers</source>
        <translation>internal error of the XML reader</translation>
    </message>
    <message>
        <source>unbekanntes Tag</source>
        <translation>unknown tag</translation>
    </message>
    <message>
        <source>fehlerhafte Verarbeitungsanweisung</source>
        <translation>faulty processing instruction</translation>
    </message>
    <message>
        <source>fehlerhafter Kommentar</source>
        <translation>faulty comment</translation>
    </message>
    <message>
        <source>fehlerhafter CDATA-Abschnitt</source>
        <translation>faulty CDATA section</translation>
    </message>
    <message>
        <source>fehlerhafte Dokumenttyp-Angabe</source>
        <translation>faulty document type declaration</translation>
    </message>
    <message>
        <source>fehlerhafter Text</source>
        <translation>faulty text</translation>
    </message>
    <message>
        <source>fehlerhaftes Start-Tag</source>
        <translation>faulty start tag</translation>
    </message>
    <message>
        <source>fehlerhaftes Attribut</source>
        <translation>faulty attribute</translation>
    </message>
    <message>
        <source>fehlerhaftes End-Tag</source>
        <translation>faulty end tag</translation>
    </message>
    <message>
        <source>End-Tag passt nicht zum Start-Tag</source>
        <translation>end tag does not match the start tag</translation>
    </message>
    <message>
        <source>ungültiges Wurzelelement</source>
        <translation>invalid root element</translation>
    </message>
    <message>
        <source>unbekannter Fehler</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>Die XML-Datei &quot;%1&quot; fehlt.</source>
        <translation>The XML file &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Die XML-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The XML file &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Die XML-Datei &quot;%1&quot; ist kein gültiges XML (kein Wurzelelement).</source>
        <translation>The XML file &quot;%1&quot; is not valid XML (no root element).</translation>
    </message>
    <message>
        <source>Die XML-Datei &quot;%1&quot; ist kein gültiges XML (Zeile %2: %3).</source>
        <translation>The XML file &quot;%1&quot; is not valid XML (line %2: %3).</translation>
    </message>
    <message>
        <source>Der XML-Text &quot;%1&quot; fehlt.</source>
        <translation>The XML text &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Der XML-Text &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The XML text &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <source>Der XML-Text &quot;%1&quot; ist kein gültiges XML (kein Wurzelelement).</source>
        <translation>The XML text &quot;%1&quot; is not valid XML (no root element).</translation>
    </message>
    <message>
        <source>Der XML-Text &quot;%1&quot; ist kein gültiges XML (Zeile %2: %3).</source>
        <translation>The XML text &quot;%1&quot; is not valid XML (line %2: %3).</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; findet nichts in &quot;%2&quot;.</source>
        <translation>The query &quot;%1&quot; finds nothing in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; mit %2 findet nichts in &quot;%3&quot;.</source>
        <translation>The query &quot;%1&quot; with %2 finds nothing in &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Kein XML-Knoten für %1.</source>
        <translation>No XML node for %1.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; liefert ein Attribut statt eines Elements.</source>
        <translation>The query &quot;%1&quot; gives an attribute instead of an element.</translation>
    </message>
    <message>
        <source>Die Abfrage &quot;%1&quot; liefert Attribute statt Elemente.</source>
        <translation>The query &quot;%1&quot; gives attributes instead of elements.</translation>
    </message>
    <message>
        <source>Das Element &quot;%1&quot; hat kein Elternelement.</source>
        <translation>The element &quot;%1&quot; has no parent element.</translation>
    </message>
    <message>
        <source>Das Element &quot;%1&quot; kann nicht unter &quot;%2&quot; angehängt werden.</source>
        <translation>The element &quot;%1&quot; cannot be appended under &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Die XPath-Abfrage &quot;%1&quot; ist ungültig: %2</source>
        <translation>The XPath query &quot;%1&quot; is invalid: %2</translation>
    </message>
    <message>
        <source>sie liefert keine Knoten</source>
        <translation>it gives no nodes</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht umbenannt werden: &quot;%1&quot;: %2</source>
        <translation>The folder cannot be renamed: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht entfernt werden: &quot;%1&quot;: %2</source>
        <translation>The folder cannot be removed: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Der Ordner kann nicht angelegt werden: &quot;%1&quot;: %2</source>
        <translation>The folder cannot be created: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei kann nicht entfernt werden: &quot;%1&quot;: %2</source>
        <translation>The file cannot be removed: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Der neue Datensatz ist unvollständig: der Ordner &quot;%1&quot; fehlt.</source>
        <translation>The new data set is incomplete: the folder &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Ein unterbrochener Austausch der Daten in &quot;%1&quot; ist nicht abgeschlossen.</source>
        <translation>An interrupted exchange of the data in &quot;%1&quot; is not finished.</translation>
    </message>
    <message>
        <source>kürzer als der Dateikopf (%1 von %2 Bytes)</source>
        <translation>shorter than the file header (%1 of %2 bytes)</translation>
    </message>
    <message>
        <source>keine Kennung &quot;%1&quot;</source>
        <translation>no signature &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Blockverweis %1 zeigt hinter das Dateiende</source>
        <translation>block reference %1 points past the end of the file</translation>
    </message>
    <message>
        <source>Blockkopf bei %1 liegt im Dateikopf</source>
        <translation>block header at %1 lies within the file header</translation>
    </message>
    <message>
        <source>Blockkopf bei %1 reicht über das Dateiende</source>
        <translation>block header at %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>die Blockkette kehrt zum Blockkopf bei %1 zurück</source>
        <translation>the block chain returns to the block header at %1</translation>
    </message>
    <message>
        <source>Blockanhang vor Blockkopf %1 liegt im Dateikopf</source>
        <translation>block trailer before block header %1 lies within the file header</translation>
    </message>
    <message>
        <source>Verzeichnis des Blocks bei %1</source>
        <translation>directory of the block at %1</translation>
    </message>
    <message>
        <source>%1: Größe %2 ist nicht %3 × %4</source>
        <translation>%1: size %2 is not %3 × %4</translation>
    </message>
    <message>
        <source>%1: %2 Bytes vor %3 beginnen vor dem Datenbereich</source>
        <translation>%1: %2 bytes before %3 begin before the data area</translation>
    </message>
    <message>
        <source>%1: %2 gespeicherte Bytes ergeben nie %3 Bytes</source>
        <translation>%1: %2 stored bytes can never give %3 bytes</translation>
    </message>
    <message>
        <source>Datenblock des Blocks bei %1</source>
        <translation>data block of the block at %1</translation>
    </message>
    <message>
        <source>%1: %2 Bytes passen nicht vor das Verzeichnis</source>
        <translation>%1: %2 bytes do not fit before the directory</translation>
    </message>
    <message>
        <source>%1: entpackte Größe %2 ist zu groß</source>
        <translation>%1: unpacked size %2 is too large</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot;</source>
        <translation>file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: Bereich %2+%3 liegt außerhalb ihres Datenblocks (%4 Bytes)</source>
        <translation>%1: range %2+%3 lies outside its data block (%4 bytes)</translation>
    </message>
    <message>
        <source>%1: Bereich %2+%3 liegt außerhalb der Datei</source>
        <translation>%1: range %2+%3 lies outside the file</translation>
    </message>
    <message>
        <source>Das Archiv &quot;%1&quot; ist beschädigt: %2.</source>
        <translation>The archive &quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>%1: gespeicherte Größe %2 ungleich entpackter Größe %3</source>
        <translation>%1: stored size %2 differs from unpacked size %3</translation>
    </message>
    <message>
        <source>%1: zlib lässt sich nicht starten</source>
        <translation>%1: zlib cannot be started</translation>
    </message>
    <message>
        <source>%1: zlib-Strom fehlerhaft (%2)</source>
        <translation>%1: zlib stream faulty (%2)</translation>
    </message>
    <message>
        <source>%1: entpackt zu mehr als %2 Bytes</source>
        <translation>%1: unpacks to more than %2 bytes</translation>
    </message>
    <message>
        <source>%1: zlib-Strom endet vorzeitig</source>
        <translation>%1: zlib stream ends early</translation>
    </message>
    <message>
        <source>%1: entpackt zu %2 statt %3 Bytes</source>
        <translation>%1: unpacks to %2 instead of %3 bytes</translation>
    </message>
    <message>
        <source>zlib lässt sich nicht starten.</source>
        <translation>zlib cannot be started.</translation>
    </message>
    <message>
        <source>zlib-Kompression fehlgeschlagen.</source>
        <translation>zlib compression failed.</translation>
    </message>
    <message>
        <source>Das Archiv &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>The archive &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>Lesebereich %1+%2 liegt hinter dem Dateiende</source>
        <translation>read range %1+%2 lies past the end of the file</translation>
    </message>
    <message>
        <source>an Position %1 nicht lesbar</source>
        <translation>not readable at position %1</translation>
    </message>
    <message>
        <source>Der Pfad &quot;%1&quot; ist für ein RDA-Verzeichnis zu lang.</source>
        <translation>The path &quot;%1&quot; is too long for an RDA directory.</translation>
    </message>
    <message>
        <source>Ein Bild der Größe %1 × %2 kann keine Textur werden.</source>
        <translation>A picture of size %1 × %2 cannot become a texture.</translation>
    </message>
    <message>
        <source>Die Textur &quot;%1&quot; ist beschädigt: %2.</source>
        <translation>The texture &quot;%1&quot; is damaged: %2.</translation>
    </message>
    <message>
        <source>Die Textur &quot;%1&quot; hat ein unbekanntes Format: %2.</source>
        <translation>The texture &quot;%1&quot; has an unknown format: %2.</translation>
    </message>
    <message>
        <source>%1-Bit-Texel mit den Masken %2 %3 %4 %5</source>
        <translation>%1-bit texels with the masks %2 %3 %4 %5</translation>
    </message>
    <message>
        <source>der DX10-Kopf ist unvollständig (%1 Bytes)</source>
        <translation>the DX10 header is incomplete (%1 bytes)</translation>
    </message>
    <message>
        <source>DXGI-Format %1</source>
        <translation>DXGI format %1</translation>
    </message>
    <message>
        <source>Pixelformat-Flags %1</source>
        <translation>pixel format flags %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; ist keine DDS-Textur.</source>
        <translation>The file &quot;%1&quot; is not a DDS texture.</translation>
    </message>
    <message>
        <source>der Kopf ist unvollständig (%1 Bytes)</source>
        <translation>the header is incomplete (%1 bytes)</translation>
    </message>
    <message>
        <source>unzulässige Größe %1 × %2</source>
        <translation>invalid size %1 × %2</translation>
    </message>
    <message>
        <source>die Ebene 0 braucht %1 Bytes, nach dem Kopf folgen nur %2</source>
        <translation>level 0 needs %1 bytes, only %2 follow the header</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; kann nicht geschrieben werden: %2.</source>
        <translation>The picture &quot;%1&quot; cannot be written: %2.</translation>
    </message>
    <message>
        <source>Das Bild &quot;%1&quot; kann nicht gelesen werden: %2.</source>
        <translation>The picture &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>ungültige Bildgröße</source>
        <translation>invalid picture size</translation>
    </message>
    <message>
        <source>Die mitgelieferten Daten sind beschädigt; installieren Sie Orvelin neu. Das Programm startet trotzdem.</source>
        <translation>The data that came with Orvelin is damaged; reinstall Orvelin. The program starts anyway.</translation>
    </message>
    <message>
        <source>Einträge außerhalb von XMLN werden nicht entpackt: %1</source>
        <translation>Entries outside XMLN are not unpacked: %1</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht gelöscht werden: %2</source>
        <translation>The file &quot;%1&quot; cannot be deleted: %2</translation>
    </message>
    <message>
        <source>Programmstartfehler</source>
        <translation>Program start error</translation>
    </message>
    <message>
        <source>Programmabbruch</source>
        <translation>Program aborted</translation>
    </message>
    <message>
        <source>Das Programm Orvelin läuft bereits.</source>
        <translation>Orvelin is already running.</translation>
    </message>
    <message>
        <source>Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.

Starten Sie das Programm erneut und wählen Sie
einen anderen Pfad aus</source>
        <translation>The given folder is not the game folder.

Start the program again and choose
another path</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht der Ordner von Anno 1800: darin fehlt „Bin/Win64/Anno1800.exe“. Orvelin zeigt die Beispieldaten; über „Daten neu einlesen“ können Sie den Ordner erneut wählen.</source>
        <translation>The chosen folder is not the folder of Anno 1800: “Bin/Win64/Anno1800.exe” is missing in it. Orvelin shows the sample data; you can choose the folder again with “Reload data”.</translation>
    </message>
    <message>
        <source>Orvelin kann seinen Datenordner &quot;%1&quot; nicht benutzen (dort liegt eine Datei dieses Namens, oder er ist nicht beschreibbar). Es nimmt stattdessen &quot;%2&quot;.</source>
        <translation>Orvelin cannot use its data folder &quot;%1&quot; (a file of that name is in the way, or it is not writable). It uses &quot;%2&quot; instead.</translation>
    </message>
    <message>
        <source>Orvelin kann seinen Datenordner &quot;%1&quot; nicht benutzen (dort liegt eine Datei dieses Namens, oder er ist nicht beschreibbar). Auch &quot;%2&quot; ist nicht benutzbar; Orvelin zeigt keine Daten.</source>
        <translation>Orvelin cannot use its data folder &quot;%1&quot; (a file of that name is in the way, or it is not writable). &quot;%2&quot; cannot be used either; Orvelin shows no data.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel &quot;HKEY_CURRENT_USER\%1&quot; kann nicht geschrieben werden.</source>
        <translation>The registry key &quot;HKEY_CURRENT_USER\%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>Der Registrierungsschlüssel &quot;HKEY_CURRENT_USER\%1&quot; kann nicht gelöscht werden.</source>
        <translation>The registry key &quot;HKEY_CURRENT_USER\%1&quot; cannot be deleted.</translation>
    </message>
    <message>
        <source>Fehler %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Das Archiv &quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>The archive &quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Eintrag &quot;%1&quot; ist beschädigt: seine Daten passen nicht zu seiner angegebenen Größe.</source>
        <translation>The entry &quot;%1&quot; is damaged: its data does not match its stated size.</translation>
    </message>
    <message>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>Die XML-Datei &quot;%1&quot; hat keinen Inhalt.</source>
        <translation>The XML file &quot;%1&quot; has no content.</translation>
    </message>
    <message>
        <source>Das Element &quot;%1&quot; fehlt.</source>
        <translation>The element &quot;%1&quot; is missing.</translation>
    </message>
    <message>
        <source>Das Element &quot;%1&quot; fehlt in einem Asset ohne GUID.</source>
        <translation>The element &quot;%1&quot; is missing in an asset without a GUID.</translation>
    </message>
    <message>
        <source>Das Element &quot;%1&quot; fehlt im Asset mit der GUID &quot;%2&quot;.</source>
        <translation>The element &quot;%1&quot; is missing in the asset with the GUID &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Das Verzeichnis &quot;%1&quot; existiert nicht.</source>
        <translation>The folder &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Das Programm &quot;%1&quot; kann nicht gestartet werden: %2</source>
        <translation>The program &quot;%1&quot; cannot be started: %2</translation>
    </message>
    <message>
        <source>Das Programm wurde mit dem Signal %1 beendet.</source>
        <translation>The program was ended by signal %1.</translation>
    </message>
    <message>
        <source>Das Programm endete mit dem Code %1.</source>
        <translation>The program ended with code %1.</translation>
    </message>
    <message>
        <source>Das Asset mit der GUID &quot;%1&quot; fehlt in assets.xml.</source>
        <translation>The asset with the GUID &quot;%1&quot; is missing from assets.xml.</translation>
    </message>
    <message>
        <source>Die Daten dieses Programmordners werden gerade von einem anderen Programm vorbereitet; die Datenvorbereitung wurde nicht begonnen.</source>
        <translation>Another program is preparing the data of this program folder right now; the data preparation was not started.</translation>
    </message>
    <message>
        <source>Die Datenvorbereitung ist fehlgeschlagen; die bisherigen Daten bleiben unverändert.</source>
        <translation>The data preparation failed; the previous data stays unchanged.</translation>
    </message>
    <message>
        <source>Diese Icons konnten nicht umgewandelt werden; ihre Gegenstände zeigen kein Bild:</source>
        <translation>These icons could not be converted; their items show no picture:</translation>
    </message>
    <message>
        <source>Zur GUID &quot;%1&quot; gibt es keinen deutschen Text.</source>
        <translation>There is no German text for the GUID &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Der Gegenstand %1 kann nicht vollständig angezeigt werden: %2</source>
        <translation>The item %1 cannot be shown completely: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Dezimalzahl.</source>
        <translation>&quot;%1&quot; is not a valid decimal number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige ganze Zahl.</source>
        <translation>&quot;%1&quot; is not a valid whole number.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige Dezimalzahl (%2).</source>
        <translation>&quot;%1&quot; is not a valid decimal number (%2).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine gültige ganze Zahl (%2).</source>
        <translation>&quot;%1&quot; is not a valid whole number (%2).</translation>
    </message>
    <message>
        <source>Der Favorit konnte nicht gespeichert werden: %1</source>
        <translation>The favourite could not be saved: %1</translation>
    </message>
    <message>
        <source>Im Ordner &quot;%1&quot; liegen keine Daten von Orvelin. Lesen Sie die Daten über „Daten neu einlesen“ ein.</source>
        <translation>The folder &quot;%1&quot; holds no Orvelin data. Read the data with “Reload data”.</translation>
    </message>
    <message>
        <source>Die Datenvorbereitung wurde durch einen unbekannten Fehler abgebrochen.</source>
        <translation>The data preparation was stopped by an unknown error.</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht der Ordner von Anno 1800: darin fehlt „Bin/Win64/Anno1800.exe“. Die bisherigen Daten bleiben; wählen Sie über „Daten neu einlesen“ einen anderen Ordner.</source>
        <translation>The chosen folder is not the folder of Anno 1800: “Bin/Win64/Anno1800.exe” is missing in it. The previous data stays; choose another folder with “Reload data”.</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Handelskammer</source>
        <translation>Trade Union</translation>
    </message>
    <message>
        <source>Rathaus</source>
        <translation>Town Hall</translation>
    </message>
    <message>
        <source>Hafenmeisterei</source>
        <translation>Harbourmaster&apos;s Office</translation>
    </message>
    <message>
        <source>Bergungsschiff</source>
        <translation>Salvage Ship</translation>
    </message>
    <message>
        <source>Schiffe</source>
        <translation>Ships</translation>
    </message>
    <message>
        <source>Kriegsschiff</source>
        <translation>Warship</translation>
    </message>
    <message>
        <source>Luftschiff</source>
        <translation>Airship</translation>
    </message>
    <message>
        <source>Verhindert, dass Schiffe angegriffen werden können oder selbst angreifen.</source>
        <translation>Prevents ships from being attacked or from attacking.</translation>
    </message>
    <message>
        <source>Produziert gelegentlich extra %1</source>
        <translation>Occasionally produces extra %1</translation>
    </message>
    <message>
        <source>Erhöhte Chancen, %1 zu finden</source>
        <translation>Increased chance of finding %1</translation>
    </message>
    <message>
        <source>Eine Schatzkarte</source>
        <translation>A treasure map</translation>
    </message>
    <message>
        <source>Ihre Gebäude und Schiffe reparieren sich selbst, sogar während des Kampfes</source>
        <translation>Your buildings and ships repair themselves, even during combat</translation>
    </message>
    <message>
        <source>%1 Elemente/Einheiten verfügbar</source>
        <translation>%1 elements/units available</translation>
    </message>
    <message>
        <source>Einwohner sind versorgt mit %1</source>
        <translation>Residents are supplied with %1</translation>
    </message>
    <message>
        <source>Einwohner verbrauchen %1% weniger %2</source>
        <translation>Residents consume %1% less %2</translation>
    </message>
    <message>
        <source>Bedürfniss Bonus</source>
        <translation>Need Bonus</translation>
    </message>
    <message>
        <source>Bedürfniss Malus</source>
        <translation>Need Penalty</translation>
    </message>
    <message>
        <source>Echolot</source>
        <translation>Echo Sounder</translation>
    </message>
    <message>
        <source>Gewöhnlich</source>
        <translation>Common</translation>
    </message>
    <message>
        <source>Zusätzliche Fruchtbarkeit</source>
        <translation>Additional Fertility</translation>
    </message>
    <message>
        <source>Ersetzt Rohstoff</source>
        <translation>Replaces Input</translation>
    </message>
    <message>
        <source>Benötigte Fläche</source>
        <translation>Required Area</translation>
    </message>
    <message>
        <source>Anzahl der Module</source>
        <translation>Number of Modules</translation>
    </message>
    <message>
        <source>Hitzereichweite</source>
        <translation>Heat Range</translation>
    </message>
    <message>
        <source>Liefert Elektrizität</source>
        <translation>Provides Electricity</translation>
    </message>
    <message>
        <source>liefert Elekrizität</source>
        <translation>provides electricity</translation>
    </message>
    <message>
        <source>Kraftwerk</source>
        <translation>Power Plant</translation>
    </message>
    <message>
        <source>Kanalkapazität</source>
        <translation>Canal Capacity</translation>
    </message>
    <message>
        <source>Arbeitskraft ersetzt durch</source>
        <translation>Workforce replaced by</translation>
    </message>
    <message>
        <source>Maximale Reichweite</source>
        <translation>Maximum Range</translation>
    </message>
    <message>
        <source>Einheitentempo</source>
        <translation>Unit Speed</translation>
    </message>
    <message>
        <source>Unterhaltskosten</source>
        <translation>Maintenance Cost</translation>
    </message>
    <message>
        <source>Zusätzliche Einheiten</source>
        <translation>Additional Units</translation>
    </message>
    <message>
        <source>Reichweite</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Einfluss</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Ersatz für Bedürfnis</source>
        <translation>Need Substitute</translation>
    </message>
    <message>
        <source>zusätzliche Arbeitskräfte</source>
        <translation>Additional Workforce</translation>
    </message>
    <message>
        <source>Einkommen pro Haus</source>
        <translation>Income per House</translation>
    </message>
    <message>
        <source>Zusätzliche Einwohner</source>
        <translation>Additional Residents</translation>
    </message>
    <message>
        <source>Belastung der Arbeitskräfte</source>
        <translation>Workforce Stress</translation>
    </message>
    <message>
        <source>Arktische Krankheitsgefahr</source>
        <translation>Arctic Illness Risk</translation>
    </message>
    <message>
        <source>Aufstandsgefahr</source>
        <translation>Riot Risk</translation>
    </message>
    <message>
        <source>Krankheitsgefahr</source>
        <translation>Illness Risk</translation>
    </message>
    <message>
        <source>Unglückseinfluss</source>
        <translation>Incident Influence</translation>
    </message>
    <message>
        <source>Passiver Handel</source>
        <translation>Passive Trade</translation>
    </message>
    <message>
        <source>Handelspreise</source>
        <translation>Trade Prices</translation>
    </message>
    <message>
        <source>Ladegeschwindigkeit am Pier</source>
        <translation>Pier Loading Speed</translation>
    </message>
    <message>
        <source>Besucherhafen</source>
        <translation>Visitor Harbour</translation>
    </message>
    <message>
        <source>Werft</source>
        <translation>Shipyard</translation>
    </message>
    <message>
        <source>Reparaturkran</source>
        <translation>Repair Crane</translation>
    </message>
    <message>
        <source>Stählener Wille</source>
        <translation>Iron Will</translation>
    </message>
    <message>
        <source>Schutz vor feindlicher Übernahme</source>
        <translation>Protected from Hostile Takeover</translation>
    </message>
    <message>
        <source>Anteile nicht käuflich</source>
        <translation>Shares cannot be bought</translation>
    </message>
    <message>
        <source>Friedensmodus</source>
        <translation>Peace Mode</translation>
    </message>
    <message>
        <source>Piratenmodus</source>
        <translation>Pirate Mode</translation>
    </message>
    <message>
        <source>Frachtverlangsamung</source>
        <translation>Cargo Slowdown</translation>
    </message>
    <message>
        <source>Schadens-Verlangsamung</source>
        <translation>Damage Slowdown</translation>
    </message>
    <message>
        <source>Statuseffekte</source>
        <translation>Status Effects</translation>
    </message>
    <message>
        <source>Geschoss</source>
        <translation>Projectile</translation>
    </message>
    <message>
        <source>Nachladedauer</source>
        <translation>Reload Time</translation>
    </message>
    <message>
        <source>Angriffsreichweite</source>
        <translation>Attack Range</translation>
    </message>
    <message>
        <source>Sichtweite</source>
        <translation>Line of Sight</translation>
    </message>
    <message>
        <source>Trefferpunkte</source>
        <translation>Hitpoints</translation>
    </message>
    <message>
        <source>Selbstreparatur</source>
        <translation>Self-Repair</translation>
    </message>
    <message>
        <source>Moral</source>
        <translation>Morale</translation>
    </message>
    <message>
        <source>Geschosse</source>
        <translation>Projectiles</translation>
    </message>
    <message>
        <source>Wirkungsbereich</source>
        <translation>Area of Effect</translation>
    </message>
    <message>
        <source>Ziel der Aktion</source>
        <translation>Action Target</translation>
    </message>
    <message>
        <source>Reichweite der Aktion</source>
        <translation>Action Range</translation>
    </message>
    <message>
        <source>Reparaturgeschwindigkeit</source>
        <translation>Repair Speed</translation>
    </message>
    <message>
        <source>Ladungen</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Item-Set</source>
        <translation>Item Set</translation>
    </message>
    <message>
        <source>Nur einmal ausrüstbar</source>
        <translation>Equippable only once</translation>
    </message>
    <message>
        <source>Exklusive Gruppe</source>
        <translation>Exclusive Group</translation>
    </message>
    <message>
        <source>Benötigt DLC</source>
        <translation>Requires DLC</translation>
    </message>
    <message>
        <source>Expeditionsmoral</source>
        <translation>Expedition Morale</translation>
    </message>
    <message>
        <source>Aktive Heilung</source>
        <translation>Active Healing</translation>
    </message>
    <message>
        <source>Moralschaden</source>
        <translation>Morale Damage</translation>
    </message>
    <message>
        <source>Schadensfaktor</source>
        <translation>Damage Factor</translation>
    </message>
    <message>
        <source>Zusatznutzen aus Waren</source>
        <translation>Extra Benefit from Goods</translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation>Consumption</translation>
    </message>
    <message>
        <source>Zusatzwaren</source>
        <translation>Extra Goods</translation>
    </message>
    <message>
        <source>Ankunftswahrscheinlichkeit</source>
        <translation>Arrival Chance</translation>
    </message>
    <message>
        <source>Reparaturrate</source>
        <translation>Repair Rate</translation>
    </message>
    <message>
        <source>Bauzeit</source>
        <translation>Construction Time</translation>
    </message>
    <message>
        <source>Baukosten</source>
        <translation>Construction Cost</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>Zusätzliche Geschosse</source>
        <translation>Additional Projectiles</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Selbst</source>
        <translation>Self</translation>
    </message>
    <message>
        <source>Umkreis</source>
        <translation>Surrounding Area</translation>
    </message>
    <message>
        <source>Gewähltes Ziel</source>
        <translation>Chosen Target</translation>
    </message>
    <message>
        <source>Taucherglocken</source>
        <translation>Diving Bells</translation>
    </message>
    <message>
        <source>Schläuche</source>
        <translation>Hoses</translation>
    </message>
    <message>
        <source>Echolote</source>
        <translation>Echo Sounders</translation>
    </message>
    <message>
        <source>Kanonen</source>
        <translation>Cannons</translation>
    </message>
    <message>
        <source>Propeller</source>
        <translation>Propellers</translation>
    </message>
    <message>
        <source>Minen</source>
        <translation>Mines</translation>
    </message>
    <message>
        <source>Köder</source>
        <translation>Bait</translation>
    </message>
    <message>
        <source>Netze</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <source>vorher: %1</source>
        <translation>before: %1</translation>
    </message>
    <message>
        <source>Entfallen: %1</source>
        <translation>Removed: %1</translation>
    </message>
    <message>
        <source>Wirkung</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>**Fehler:** %1</source>
        <translation>**Error:** %1</translation>
    </message>
    <message>
        <source>Hier ausgerüstet :</source>
        <translation>Equipped here :</translation>
    </message>
    <message>
        <source>Arbeitskräfte erforderlich</source>
        <translation>Workforce Required</translation>
    </message>
    <message>
        <source>Produktivität</source>
        <translation>Productivity</translation>
    </message>
    <message>
        <source>Explosionswahrscheinlichkeit</source>
        <translation>Explosion Chance</translation>
    </message>
    <message>
        <source>Brandgefahr</source>
        <translation>Fire Risk</translation>
    </message>
    <message>
        <source>Zusatzeinkommen</source>
        <translation>Extra Income</translation>
    </message>
    <message>
        <source>zusätzliche Zufriedenheit</source>
        <translation>Additional Happiness</translation>
    </message>
    <message>
        <source>Vollzugsgeschwindigkeit</source>
        <translation>Resolution Speed</translation>
    </message>
    <message>
        <source>Zufriedenheit</source>
        <translation>Happiness</translation>
    </message>
    <message>
        <source>Attraktivität</source>
        <translation>Attractiveness</translation>
    </message>
    <message>
        <source>Taucherglocke für Raritäten</source>
        <translation>Diving Bell for Rarities</translation>
    </message>
    <message>
        <source>Schrottbergungsmenge</source>
        <translation>Salvage Amount</translation>
    </message>
    <message>
        <source>Bewegungsgeschwindigkeit</source>
        <translation>Movement Speed</translation>
    </message>
    <message>
        <source>Schaden pro Schuss</source>
        <translation>Damage per Shot</translation>
    </message>
    <message>
        <source>Angriffsgeschwindigkeit</source>
        <translation>Attack Speed</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Aufladung</source>
        <translation>Cooldown</translation>
    </message>
    <message>
        <source>Wird nach Gebrauch zerstört</source>
        <translation>Destroyed after use</translation>
    </message>
    <message>
        <source>Einheitenbewegungsrate</source>
        <translation>Unit Movement Rate</translation>
    </message>
    <message>
        <source>Schaden an Dampfschiffen</source>
        <translation>Damage to Steamships</translation>
    </message>
    <message>
        <source>Schaden an Segelschiffen</source>
        <translation>Damage to Sailing Ships</translation>
    </message>
    <message>
        <source>Schaden an Gebäuden</source>
        <translation>Damage to Buildings</translation>
    </message>
    <message>
        <source>Kühn</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Expeditions Bonus</source>
        <translation>Expedition Bonus</translation>
    </message>
    <message>
        <source>Verkaufspreis</source>
        <translation>Sale Price</translation>
    </message>
    <message>
        <source>Beeinflußt %1</source>
        <translation>Affects %1</translation>
    </message>
    <message>
        <source>Wohnhäuser erhalten zusätzliche Einwohner durch %1</source>
        <translation>Residences gain additional residents from %1</translation>
    </message>
    <message>
        <source>Einwohner erbringen zusätzliches Einkommen aus %1</source>
        <translation>Residents generate extra income from %1</translation>
    </message>
    <message>
        <source>Einwohner gewinnen zusätzliche Zufriedenheit durch %1</source>
        <translation>Residents gain additional happiness from %1</translation>
    </message>
    <message>
        <source>Umwandlungskosten</source>
        <translation>Crafting Costs</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Chance auf %1</source>
        <translation>Chance of %1</translation>
    </message>
    <message>
        <source>Ungewöhnlich</source>
        <translation>Uncommon</translation>
    </message>
    <message>
        <source>Selten</source>
        <translation>Rare</translation>
    </message>
    <message>
        <source>Episch</source>
        <translation>Epic</translation>
    </message>
    <message>
        <source>Legendär</source>
        <translation>Legendary</translation>
    </message>
    <message>
        <source>Jagdglück</source>
        <translation>Hunting</translation>
    </message>
    <message>
        <source>Geschick</source>
        <translation>Crafting</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Kampfkraft</source>
        <translation>Brute Force</translation>
    </message>
    <message>
        <source>Heilkunst</source>
        <translation>Medicine</translation>
    </message>
    <message>
        <source>Redegabe</source>
        <translation>Diplomacy</translation>
    </message>
    <message>
        <source>Glaube</source>
        <translation>Faith</translation>
    </message>
    <message>
        <source>Gefechtskunde</source>
        <translation>Might</translation>
    </message>
    <message>
        <source>Merkmal : Anthropologe</source>
        <translation>Trait : Anthropologist</translation>
    </message>
    <message>
        <source>Merkmal : vielsprachig</source>
        <translation>Trait : Polyglot</translation>
    </message>
    <message>
        <source>Merkmal : ehemaliger Pirat</source>
        <translation>Trait : Former Pirate</translation>
    </message>
    <message>
        <source>Merkmal : Hypnotiseur</source>
        <translation>Trait : Hypnotist</translation>
    </message>
    <message>
        <source>Merkmal : Taucher</source>
        <translation>Trait : Diver</translation>
    </message>
    <message>
        <source>Merkmal : Zoologe</source>
        <translation>Trait : Zoologist</translation>
    </message>
    <message>
        <source>Merkmal : Archäologe</source>
        <translation>Trait : Archaeologist</translation>
    </message>
    <message>
        <source>Selten und Episch</source>
        <translation>Rare and Epic</translation>
    </message>
    <message>
        <source>Episch und Legendär</source>
        <translation>Epic and Legendary</translation>
    </message>
    <message>
        <source>Selten und Legendär</source>
        <translation>Rare and Legendary</translation>
    </message>
    <message>
        <source>Selten, Episch und Legendär</source>
        <translation>Rare, Epic and Legendary</translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation>animals</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>artefacts</translation>
    </message>
    <message>
        <source>Maschinen</source>
        <translation>machines</translation>
    </message>
    <message>
        <source>Wenn aktiviert : Echolot mit geringer Reichweite, das nahegelegene versunkene Schätze und Minen anzeigt.</source>
        <translation>When activated : short-range echo sounder that shows nearby sunken treasures and mines.</translation>
    </message>
    <message>
        <source>Wenn aktiviert : Echolot mit mittlerer Reichweite, das entferntere versunkene Schätze und Minen anzeigt.</source>
        <translation>When activated : medium-range echo sounder that shows more distant sunken treasures and mines.</translation>
    </message>
    <message>
        <source>Wenn aktiviert : Echolot mit hoher Reichweite, das auch weit entfernte versunkene Schätze und Minen anzeigt.</source>
        <translation>When activated : long-range echo sounder that shows even far-off sunken treasures and mines.</translation>
    </message>
    <message>
        <source>Erhöhte Chance, Items der Stufen %1 zu finden.</source>
        <translation>Increased chance of finding %1 items.</translation>
    </message>
    <message>
        <source>Erhöhte Chance, Items der Stufe %1 zu finden.</source>
        <translation>Increased chance of finding %1 items.</translation>
    </message>
    <message>
        <source>Negative Attraktivität</source>
        <translation>Negative Attractiveness</translation>
    </message>
    <message>
        <source>Kein Item ausgewählt</source>
        <translation>No item selected</translation>
    </message>
</context>
<context>
    <name>Preparation</name>
    <message>
        <source>Extrahiere assets.xml in %1</source>
        <translation>Extracting assets.xml from %1</translation>
    </message>
    <message>
        <source>Extrahiere texts_german.xml in %1</source>
        <translation>Extracting texts_german.xml from %1</translation>
    </message>
    <message>
        <source>Extrahiere 3D Icons in %1</source>
        <translation>Extracting 3D icons from %1</translation>
    </message>
    <message>
        <source>Extrahiere 2D Icons in %1</source>
        <translation>Extracting 2D icons from %1</translation>
    </message>
    <message>
        <source>Extrahiere %1.xml</source>
        <translation>Extracting %1.xml</translation>
    </message>
    <message>
        <source>Extrahiere 3rd_Party.xml</source>
        <translation>Extracting 3rd_Party.xml</translation>
    </message>
    <message>
        <source>Erzeuge CraftableItems.xml</source>
        <translation>Creating CraftableItems.xml</translation>
    </message>
    <message>
        <source>Extrahiere Buffelements to NPCFullItemAssets.xml</source>
        <translation>Extracting buff elements to NPCFullItemAssets.xml</translation>
    </message>
    <message>
        <source>Kopiere Icondateien</source>
        <translation>Copying icon files</translation>
    </message>
    <message>
        <source>Konvertiere Icondateien</source>
        <translation>Converting icon files</translation>
    </message>
    <message>
        <source>Erzeuge reduzierte Lokalisierungsdatei.xml</source>
        <translation>Creating reduced localisation file.xml</translation>
    </message>
    <message>
        <source>Erzeuge Pfadstrukturen</source>
        <translation>Creating path structures</translation>
    </message>
    <message>
        <source>Prozessabschluss</source>
        <translation>Finishing</translation>
    </message>
    <message>
        <source>Datenvorbereitung läuft..........</source>
        <translation>Preparing data..........</translation>
    </message>
    <message>
        <source>Extrahiere </source>
        <translation>Extracting </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Orvelin hat Anno 1800 auf diesem Rechner nicht gefunden.
Wählen Sie den Ordner des Spiels: den Ordner, in dem „Bin“ und „maindata“ liegen (bei Steam „steamapps/common/Anno 1800“).
Mit „Abbrechen“ zeigt Orvelin die Beispieldaten, die es mitbringt; den Ordner des Spiels können Sie später über „Daten neu einlesen“ wählen.</source>
        <translation>Orvelin did not find Anno 1800 on this computer.
Choose the game&apos;s folder: the folder that holds “Bin” and “maindata” (with Steam “steamapps/common/Anno 1800”).
With “Cancel”, Orvelin shows the sample data it comes with; you can choose the game&apos;s folder later with “Reload data”.</translation>
    </message>
    <message>
        <source>Orvelin – Ordner von Anno 1800 wählen</source>
        <translation>Orvelin – Choose the Anno 1800 folder</translation>
    </message>
    <message>
        <source>Als Text kopieren</source>
        <translation>Copy as text</translation>
    </message>
    <message>
        <source>Als Markdown kopieren</source>
        <translation>Copy as Markdown</translation>
    </message>
    <message>
        <source>Nicht mehr Favorit</source>
        <translation>Remove from favourites</translation>
    </message>
    <message>
        <source>Als Favorit markieren</source>
        <translation>Mark as favourite</translation>
    </message>
    <message>
        <source>Alte Welt</source>
        <translation>Old World</translation>
    </message>
    <message>
        <source>Arktis</source>
        <translation>Arctic</translation>
    </message>
    <message>
        <source>Daten neu einlesen</source>
        <translation>Reload data</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Für den ersten Start des Programms müssen aus den Dateien des Spiels die
erforderlichen Daten extrahiert werden.
Dieser Prozess dauert rund 3 Minuten ja nach Rechnerkapazität. Es werden
alle für dieses Programm erforderlichen Daten aus den Spieldateien extrahiert.

Der Prozess kann nicht abgebrochen werden.
</source>
        <translation>Before the program&apos;s first start, the data it needs must be extracted
from the game&apos;s files.
This process takes about 3 minutes, depending on your computer. All the
data this program needs is extracted from the game files.

The process cannot be cancelled.
</translation>
    </message>
    <message>
        <source>Orvelin liest die Daten der Items neu aus den Archiven des Spiels und ersetzt damit
die Daten, die es jetzt zeigt. Das dauert einige Sekunden.

Der Vorgang kann nicht abgebrochen werden; misslingt er, bleiben die bisherigen Daten.
</source>
        <translation>Orvelin reads the items&apos; data again from the game&apos;s archives and replaces
the data it shows now with it. This takes a few seconds.

The process cannot be cancelled; if it fails, the previous data stays.
</translation>
    </message>
    <message>
        <source>Die Daten aus Anno 1800 sind eingelesen: %1 Items (Spielversion %2).</source>
        <translation>The data from Anno 1800 has been read: %1 items (game version %2).</translation>
    </message>
    <message>
        <source>Die Daten aus Anno 1800 sind eingelesen: %1 Items.</source>
        <translation>The data from Anno 1800 has been read: %1 items.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Orvelin – Beispieldaten (Spieldaten noch nicht eingelesen)</source>
        <translation>Orvelin – Sample data (game data not read yet)</translation>
    </message>
    <message>
        <source>Wählen Sie den Ordner von Anno 1800: den Ordner, in dem „Bin“ und „maindata“ liegen (bei Steam „steamapps/common/Anno 1800“). Orvelin liest daraus die Daten der Items.</source>
        <translation>Choose the folder of Anno 1800: the folder that holds “Bin” and “maindata” (on Steam “steamapps/common/Anno 1800”). Orvelin reads the items&apos; data from it.</translation>
    </message>
    <message>
        <source>Entfernte Items</source>
        <translation>Removed items</translation>
    </message>
    <message>
        <source>Seit dem letzten Spielupdate ist kein Item weggefallen.</source>
        <translation>No item has been removed since the last game update.</translation>
    </message>
    <message>
        <source>Diese Items lassen sich seit dem letzten Spielupdate nicht mehr herstellen:</source>
        <translation>Since the last game update, these items can no longer be crafted:</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Items vergleichen</source>
        <translation>Compare items</translation>
    </message>
    <message>
        <source>Strg+Klick auf eine Kachel nimmt ihr Item in den Vergleich oder heraus (bis zu drei)</source>
        <translation>Ctrl+click on a tile adds its item to the comparison or takes it out (up to three)</translation>
    </message>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>1 Item zum Vergleich gewählt</source>
        <translation>1 item chosen for comparison</translation>
    </message>
    <message>
        <source>%1 Items zum Vergleich gewählt</source>
        <translation>%1 items chosen for comparison</translation>
    </message>
    <message>
        <source>Aus dem Vergleich entfernen</source>
        <translation>Remove from comparison</translation>
    </message>
    <message>
        <source>Zum Vergleich hinzufügen</source>
        <translation>Add to comparison</translation>
    </message>
</context>
</TS>
