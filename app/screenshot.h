#pragma once
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orv::app {

class TMainForm;

// Shows the window, waits for its activation, saves a PNG of it to `file` and returns the
// program's exit code. The way to look at the window on a machine without a display. With
// `item`, the detail panel shows that item instead of the start item; with `compare`, the
// picture is the comparison dialog of those items instead of the window. An item the data does
// not hold writes no picture.
int SaveScreenshot(TMainForm& form, const QString& file, const std::optional<std::string>& item = std::nullopt,
                   const std::vector<std::string>& compare = {});

}  // namespace orv::app
