#pragma once
// The program's options: --game DIR names the game folder (validated like a recorded one),
// --screenshot FILE shows and activates the window, saves a PNG of it and quits; with
// --item GUID the screenshot shows that item in the detail panel, with --compare GUID,GUID[,GUID]
// it shows the comparison of those items instead of the window; --developer shows the step
// buttons that developers use.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::app {

struct CommandLine {
    std::optional<std::filesystem::path> game;
    std::optional<QString> screenshot;
    std::optional<std::string> item;   // a GUID: digits only
    std::vector<std::string> compare;  // two or three GUIDs, each named once
    bool developer = false;            // --developer or ORVELIN_DEVELOPER: the step buttons show
    QString error;                     // not empty when the arguments could not be understood
    bool exitNow = false;              // --help or --version was answered
};

CommandLine ParseCommandLine(const QStringList& arguments);

// Before the application exists: a screenshot on a machine without a display runs on
// Qt's offscreen platform instead of failing to find one.
void ChooseOffscreenForScreenshot(int argc, char** argv);

}  // namespace orv::app
