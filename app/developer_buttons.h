#pragma once
// The nine developer buttons, in a column of their own right of the laid-out client, shown only
// to developers (--developer, or ORVELIN_DEVELOPER set): a player never meets them. Each runs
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

inline constexpr int kDeveloperButtonMargin = 16;
inline constexpr int kDeveloperButtonLeft = 1153 + kDeveloperButtonMargin;
inline constexpr int kDeveloperButtonWidth = 300;
inline constexpr int kDeveloperButtonHeight = 33;

const std::array<DeveloperButton, 9>& DeveloperButtons();

// Creates the buttons on the window and connects each to its step.
void CreateDeveloperButtons(TMainForm& form);
// What a click on the button runs.
void RunDeveloperStep(TMainForm& form, const DeveloperButton& button);

}  // namespace orv::app
