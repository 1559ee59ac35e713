#pragma once
// The preparation run as the window shows it (ResetBtnClick): the confirmation in the
// program's own message box, the progress panel while the headless run works, the window
// locked against closing and against a second start, and the reload with the new data.
//
// The run itself is prep::PreparationRun, the same code `orvelin-cli prepare` runs; the
// window only lends it an observer.
#include <QString>

#include <string>

#include "app/step_observer.h"
#include "base/program_text.h"

namespace orv::app {

// The confirmation's heading, symbol and buttons; the symbol names a picture of the help
// image collection, the others are shown in the program's language.
inline constexpr const char* kConfirmHeading = TrNoop("Window", "Hinweis");
inline constexpr const char* kConfirmSymbol = "Achtung";
inline constexpr const char* kConfirmStart = TrNoop("Window", "Start");
inline constexpr const char* kConfirmCancel = TrNoop("Window", "Abbrechen");

// The confirmations' messages, their lines separated by single carriage returns. The first
// start offers by itself to extract the game's data once; the player who asks for the game's
// data ("Daten neu einlesen") is told what the run does to the data shown now and how long it
// takes.
QString FirstStartText();
QString RereadText();

// The window's title while it shows the sample data that the program carries.
inline constexpr const char* kSampleDataTitle =
    TrNoop("Window", "Orvelin – Beispieldaten (Spieldaten noch nicht eingelesen)");

// Reading the game's data without a known game folder (the start found none): the folder
// dialog's explanation, and the message for a folder that is not the game's.
inline constexpr const char* kChooseGameForRunText =
    TrNoop("Window",
           "Wählen Sie den Ordner von Anno 1800: den Ordner, in dem „Bin“ und „maindata“ liegen (bei Steam "
           "„steamapps/common/Anno 1800“). Orvelin liest daraus die Daten der Items.");
inline constexpr const char* kNotGameForRunText =
    TrNoop("Messages",
           "Der gewählte Ordner ist nicht der Ordner von Anno 1800: darin fehlt „Bin/Win64/Anno1800.exe“. "
           "Die bisherigen Daten bleiben; wählen Sie über „Daten neu einlesen“ einen anderen Ordner.");

// The controls that a run disables, so that nothing starts it again or leaves it half done.
inline constexpr const char* kLockedButtons[] = {"CloseBtn", "LocationOldWorldBtn", "LocationArcticBtn", "ResetBtn"};

// The step observer with the progress panel: the gauge, the step text repainted at once (the
// steps between two pumps give the window no turn to paint), and an error that ended the run.
class RunObserver : public StepObserver {
public:
    using StepObserver::StepObserver;

    void GaugeChanged(int value) override;
    void ProgressText(const std::string& text) override;
    void RunBroken(const std::string& kind, const std::string& message) override;
};

}  // namespace orv::app
