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
// folder browser. A --game folder that is not the game folder shows the message and ends the
// program; a cancelled browser, or a browser's folder that is not the game's (after a
// message), gives an empty path: the program goes on without a game and writes no record. On success the record is written anew; a game
// chosen with --game while another one is recorded is recorded only once a preparation run
// from it succeeded (RecordGame), so that a damaged copy tried once never replaces the game.
// Every candidate, however it was given, is made one absolute, normal path (NormalFolder)
// before it is checked, recorded or returned.
// Returns GameFolder (empty without a game), or nothing when the program was ended through `ui`.
std::optional<fs::path> LocateGame(const Roots& roots, const std::optional<fs::path>& chosen, const StartupUi& ui);

// Records `game` as the game's folder (after a preparation run from it succeeded). A record
// that cannot be written is left as it was.
void RecordGame(const Roots& roots, const fs::path& game);

}  // namespace orv::platform
