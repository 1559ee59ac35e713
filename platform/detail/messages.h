#pragma once
// The texts that start-up shows, byte for byte. Line breaks are "\n" here; the window
// toolkit shows them as such.
namespace orv::platform {

inline constexpr const char* kStartErrorCaption = "Programmstartfehler";
inline constexpr const char* kAbortCaption = "Programmabbruch";

inline constexpr const char* kAlreadyRunningText = "Das Programm Orvelin läuft bereits.";
inline constexpr const char* kNotGameFolderText =
    "Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.\n\n"
    "Starten Sie das Programm erneut und wählen Sie\n"
    "einen anderen Pfad aus";
// The explanation inside the folder dialog when the lookup found no game.
inline constexpr const char* kChooseGameFolderText =
    "Orvelin hat Anno 1800 auf diesem Rechner nicht gefunden.\n"
    "Wählen Sie den Ordner des Spiels: den Ordner, in dem „Bin“ und „maindata“ liegen (bei Steam "
    "„steamapps/common/Anno 1800“).\n"
    "Mit „Abbrechen“ zeigt Orvelin die Beispieldaten, die es mitbringt; den Ordner des Spiels "
    "können Sie später über „Daten neu einlesen“ wählen.";
// A folder chosen in that dialog that is not the game's: the start goes on without a game.
inline constexpr const char* kNoGameCaption = "Orvelin";
inline constexpr const char* kChosenNotGameText =
    "Der gewählte Ordner ist nicht der Ordner von Anno 1800: darin fehlt „Bin/Win64/Anno1800.exe“. "
    "Orvelin zeigt die Beispieldaten; über „Daten neu einlesen“ können Sie den Ordner erneut wählen.";

}  // namespace orv::platform
