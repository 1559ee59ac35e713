#pragma once
// The window side of start-up: message boxes and the folder browser. Without a display
// (the screenshot mode, or the offscreen platform) nothing may wait for a click, so the
// messages go to standard error and the folder browser counts as cancelled.
#include "platform/startup_ui.h"

namespace orv::app {

// True when Qt runs without a real display.
bool IsHeadlessPlatform();

// Callbacks for platform::StartUp. `endProgram` only marks the start as failed; the caller
// returns from the program entry when it sees that.
platform::StartupUi MakeStartupUi(bool headless, bool& ended);

}  // namespace orv::app
