#pragma once
// Every place outside the program's own folders that start-up looks at. The program fills
// this from the environment once (RootsFromEnvironment); tests fill it with temporary
// folders, so that nothing below ever reads the real user's home.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orv::platform {

namespace fs = std::filesystem;

struct Roots {
    fs::path executableDir;  // folder of the running program
    fs::path workingRoot;    // ProgramFolder: where XMLN and DATA live
    fs::path home;           // $HOME
    fs::path configHome;     // $XDG_CONFIG_HOME, else ~/.config
    fs::path dataHome;       // $XDG_DATA_HOME, else ~/.local/share
    fs::path runtimeDir;     // $XDG_RUNTIME_DIR, else /tmp/orvelin-<uid>
    // Folders that may hold the installed outside tools (extract, cb7.bms), in the order tried.
    std::vector<fs::path> toolDirs;
};

// Looks up an environment variable; empty text when it is unset.
using EnvLookup = std::function<std::string(const char* name)>;

// The roots of the running program. `executable` is the program file's full path.
Roots RootsFromEnvironment(const fs::path& executable, const EnvLookup& env);
// The process environment, for RootsFromEnvironment.
std::string ProcessEnv(const char* name);

// The executable's folder when it may be written (a portable copy), otherwise the user's
// data folder, so that a copy installed under /usr keeps its data in the home folder.
fs::path ChooseWorkingRoot(const fs::path& executableDir, const fs::path& dataHome, bool executableDirWritable);
bool IsWritableFolder(const fs::path& folder);

}  // namespace orv::platform
