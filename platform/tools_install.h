#pragma once
// The outside tools of a preparation run (the extractor and its script) live in XMLN/BIN. The
// program never makes that folder up; it only copies the installed tools there when a copy of
// the program runs from a working root that lacks them (an installed copy, or a portable one
// moved away). Every program of the project searches for the tools through ToolDirs.
#include <filesystem>
#include <vector>

namespace orv::platform {

// The extractor's program file.
#ifdef _WIN32
inline constexpr const char* kExtractorFile = "extract.exe";
#else
inline constexpr const char* kExtractorFile = "extract";
#endif
inline constexpr const char* kToolFiles[] = {kExtractorFile, "cb7.bms"};

// True when `dir` holds every tool file.
bool HoldsTools(const std::filesystem::path& dir);

// The install's tool folder as seen from the program's folder: `cmake --install` puts the
// tools into <prefix>/libexec/orvelin beside <prefix>/bin, wherever the prefix is.
std::filesystem::path InstalledToolDir(const std::filesystem::path& executableDir);

// The folders that may hold the tools for a program whose file lies in `executableDir`, in
// the order tried: XMLN/BIN beside the program (the build tree, a portable copy), the tool
// folder of the program's own install, the tool folder named at build time.
std::vector<std::filesystem::path> ToolDirs(const std::filesystem::path& executableDir);

// When `binFolder` is missing, copies the tools from the first of `toolDirs` that holds all
// of them. True when `binFolder` holds the tools afterwards. Failures leave no BIN behind.
bool InstallTools(const std::filesystem::path& binFolder, const std::vector<std::filesystem::path>& toolDirs);

}  // namespace orv::platform
