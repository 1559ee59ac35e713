#pragma once
// How the preparation steps speak to the window. The steps are headless (they are shared with
// `orvelin-cli prepare`); this observer turns what they report into what a player sees:
// a failed step as the "Nicht lösbarer Systemfehler" box that then asks the window to close
// (refused during a preparation run, so the run goes on), missing icon textures as a message
// dialog under the program's title, and "let pending events run" as a turn of the
// application's event loop.
//
// A developer button uses this observer as it is; the preparation run adds the progress panel.
#include <string>
#include <vector>

#include "prep/context.h"

namespace orv::app {

class TMainForm;

class StepObserver : public prep::Observer {
public:
    explicit StepObserver(TMainForm& form) : form_(form) {}

    void StepFailure(const std::string& kind, const std::string& message) override;
    void MissingTextures(const std::vector<std::string>& names) override;
    void PumpEvents() override;

protected:
    TMainForm& form_;
};

}  // namespace orv::app
