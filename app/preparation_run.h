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

namespace orv::app {

// The confirmation's heading, symbol and buttons.
inline constexpr const char* kConfirmHeading = "Hinweis";
inline constexpr const char* kConfirmSymbol = "Achtung";
inline constexpr const char* kConfirmStart = "Start";
inline constexpr const char* kConfirmCancel = "Abbrechen";

// The confirmation's message, its lines separated by single carriage returns. The first-start
// variant stands for data that did not come from the player's game yet: it says that the data
// must be extracted once instead of speaking of an update.
QString ConfirmationText(bool firstStart);

// The window's title while it shows the sample data that the program carries.
inline constexpr const char* kSampleDataTitle = "Orvelin – Beispieldaten (Spieldaten noch nicht eingelesen)";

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
