#pragma once
// Small fixtures for the platform tests: a temporary folder, files, fake game folders,
// Wine prefixes and ZIP archives made on the spot.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/roots.h"
#include "platform/startup_ui.h"
#include "tests/support/scratch_folder.h"

namespace orv::platform::test {

namespace fs = std::filesystem;

using TempDir = orv::test::ScratchFolder;

void WriteText(const fs::path& file, const std::string& text);  // creates the folders
std::string ReadText(const fs::path& file);
// A folder that passes the game folder validation.
fs::path MakeGame(const fs::path& folder);
// A Wine prefix whose system.reg holds `regBody` after Wine's header lines.
fs::path MakePrefix(const fs::path& folder, const std::string& regBody = "");
// A system.reg section holding one string value, escaped the way Wine writes it.
std::string RegSection(const std::string& key, const std::string& value);

// Roots below `dir`: home, configuration, data, runtime and working root folders.
Roots RootsIn(const fs::path& dir);

struct ZipEntry {
    std::string name;  // a name ending in "/" is a folder entry
    std::string data;
};
std::string MakeZip(const std::vector<ZipEntry>& entries);

// Records what start-up asks of the window.
struct UiRecorder {
    struct Message {
        std::string caption, text;
    };
    std::vector<Message> messages;
    int folderRequests = 0;
    std::string instruction;
    std::optional<fs::path> folderAnswer;  // what the folder browser returns
    int ended = 0;
    std::function<void()> onFolderRequest;  // runs when the browser is shown

    StartupUi Ui();
};

}  // namespace orv::platform::test
