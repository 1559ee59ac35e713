#pragma once
// Finding the game's installation folder at start, guarded by the single-instance lock,
// and recording it in the program's record.
#include <filesystem>
#include <optional>

#include "platform/roots.h"
#include "platform/startup_ui.h"

namespace orv::platform {

namespace fs = std::filesystem;

// The file whose presence makes a folder the game folder (letter case ignored).
inline constexpr const char* kValidationFile = "Bin/Win64/Anno1800.exe";

bool IsGameFolder(const fs::path& folder);

// In this order: takes the single-instance lock (a second copy shows the message and ends);
// takes `chosen` (the --game option) when given, else the recorded location when it holds
// the game, else removes the record and tries the two machine-wide install keys (trusted
// when not empty; creates "mods" in that folder), then the Steam libraries, then the
// folder browser. A chosen folder or the browser's folder that is not the game folder
// shows the message and ends the program. On success the record is written anew.
// Every candidate, however it was given, is made one absolute, normal path (NormalFolder)
// before it is checked, recorded or returned.
// Returns GameFolder, or nothing when the program was ended through `ui`.
std::optional<fs::path> LocateGame(const Roots& roots, const std::optional<fs::path>& chosen, const StartupUi& ui);

}  // namespace orv::platform
