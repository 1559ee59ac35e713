#pragma once
#include <QString>

namespace orv::app {

class TMainForm;

// Shows the window, waits for its activation, saves a PNG of it to `file` and returns the
// program's exit code. The way to look at the window on a machine without a display.
int SaveScreenshot(TMainForm& form, const QString& file);

}  // namespace orv::app
