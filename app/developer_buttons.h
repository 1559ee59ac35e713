#pragma once
// The nine developer buttons at left 1703, outside the window until it is widened. Each runs
// one preparation step by itself: no progress panel, no change of CloseAllowed, no reload of
// the window. A step's failure report closes the window, as the reports always did outside a
// preparation run.
#include <array>

namespace orv::prep {
class PrepContext;
}

namespace orv::app {

class TMainForm;

struct DeveloperButton {
    const char* name;
    int top;
    const char* caption;
    void (*run)(prep::PrepContext& context);
};

inline constexpr int kDeveloperButtonLeft = 1703;
inline constexpr int kDeveloperButtonWidth = 300;
inline constexpr int kDeveloperButtonHeight = 33;

const std::array<DeveloperButton, 9>& DeveloperButtons();

// Creates the buttons on the window and connects each to its step.
void CreateDeveloperButtons(TMainForm& form);
// What a click on the button runs.
void RunDeveloperStep(TMainForm& form, const DeveloperButton& button);

}  // namespace orv::app
