#pragma once
// The window side of start-up: message boxes and the folder browser. Without a display
// (the screenshot mode, or the offscreen platform) nothing may wait for a click, so the
// folder browser counts as cancelled and the messages go where the sink sends them.
#include "app/system_messages.h"
#include "platform/startup_ui.h"

namespace orv::app {

// True when Qt runs without a real display.
bool IsHeadlessPlatform();

// Callbacks for platform::StartUp. `endProgram` only marks the start as failed; the caller
// returns from the program entry when it sees that.
platform::StartupUi MakeStartupUi(bool headless, const MessageSink& showMessage, bool& ended);

}  // namespace orv::app
