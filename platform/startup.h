#pragma once
// The start-up sequence that the main window runs when it is created, without the window's
// own steps (its size, the list box): folder variables, the game lookup, the default data,
// the outside tools and the working folders.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/folders.h"
#include "platform/roots.h"
#include "platform/startup_ui.h"

namespace orv::platform {

struct StartOptions {
    std::optional<std::filesystem::path> game;  // the --game folder, validated like a recorded one
    std::string_view defaultsArchive;           // the ZIP the program carries
};

// In this order: ProgramFolder := the working root; LocateGame; create XMLN; the default
// data when the unpack rule says so; the outside tools when XMLN/BIN is missing; create
// XML, ORG, ICO and TMP when missing. Returns the folder variables, or nothing when the
// game lookup ended the program. A folder that cannot be created stays missing silently.
std::optional<Folders> StartUp(const Roots& roots, const StartOptions& options, const StartupUi& ui);

}  // namespace orv::platform
