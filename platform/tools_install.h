#pragma once
// The outside tools of a preparation run live in XMLN/BIN. The program never makes that
// folder up; it only copies the installed tools there when a copy of the program runs
// from a working root that lacks them (an installed copy, or a portable one moved away).
#include <filesystem>
#include <vector>

namespace orv::platform {

inline constexpr const char* kToolFiles[] = {"extract", "cb7.bms"};

// When `binFolder` is missing, copies the tools from the first of `toolDirs` that holds all
// of them. True when `binFolder` holds the tools afterwards. Failures leave no BIN behind.
bool InstallTools(const std::filesystem::path& binFolder, const std::vector<std::filesystem::path>& toolDirs);

}  // namespace orv::platform
