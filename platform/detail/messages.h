#pragma once
// The texts that start-up shows, byte for byte. Line breaks are "\n" here; the window
// toolkit shows them as such.
namespace orv::platform {

inline constexpr const char* kStartErrorCaption = "Programmstartfehler";
inline constexpr const char* kAbortCaption = "Programmabbruch";

inline constexpr const char* kAlreadyRunningText = "Das Programm <Orvelin> läuft bereits!";
inline constexpr const char* kNotGameFolderText =
    "Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.\n\n"
    "Starten Sie das Programm erneut und wählen Sie\n"
    "einen anderen Pfad aus";
inline constexpr const char* kChooseGameFolderText =
    "Das Spiel Anno 1800 kann nicht gefunden werden\n"
    "Wählen Sie aus der Liste das Hauptverzeichnis des Spiels Anno 1800 aus.\n";

}  // namespace orv::platform
