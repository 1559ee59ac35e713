#pragma once
// The texts that start-up shows, byte for byte in German. Line breaks are "\n" here; the window
// toolkit shows them as such. They are marked for the translation tools; whoever shows one
// passes it to Tr with its context ("Messages" for the errors, "Window" for the folder dialog).
#include "base/program_text.h"

namespace orv::platform {

inline constexpr const char* kStartErrorCaption = TrNoop("Messages", "Programmstartfehler");
inline constexpr const char* kAbortCaption = TrNoop("Messages", "Programmabbruch");

inline constexpr const char* kAlreadyRunningText = TrNoop("Messages", "Das Programm Orvelin läuft bereits.");
inline constexpr const char* kNotGameFolderText =
    TrNoop("Messages",
           "Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.\n\n"
           "Starten Sie das Programm erneut und wählen Sie\n"
           "einen anderen Pfad aus");
// The explanation inside the folder dialog when the lookup found no game.
inline constexpr const char* kChooseGameFolderText =
    TrNoop("Window",
           "Orvelin hat Anno 1800 auf diesem Rechner nicht gefunden.\n"
           "Wählen Sie den Ordner des Spiels: den Ordner, in dem „Bin“ und „maindata“ liegen (bei Steam "
           "„steamapps/common/Anno 1800“).\n"
           "Mit „Abbrechen“ zeigt Orvelin die Beispieldaten, die es mitbringt; den Ordner des Spiels "
           "können Sie später über „Daten neu einlesen“ wählen.");
// A folder chosen in that dialog that is not the game's: the start goes on without a game.
// The caption is the program's name, in every language.
inline constexpr const char* kNoGameCaption = "Orvelin";
inline constexpr const char* kChosenNotGameText =
    TrNoop("Messages",
           "Der gewählte Ordner ist nicht der Ordner von Anno 1800: darin fehlt „Bin/Win64/Anno1800.exe“. "
           "Orvelin zeigt die Beispieldaten; über „Daten neu einlesen“ können Sie den Ordner erneut wählen.");

}  // namespace orv::platform
