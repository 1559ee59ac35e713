#pragma once
// Every place outside the program's own folders that start-up looks at. Each program of the
// project fills this from the environment once (RootsOfThisProgram); tests fill it with
// temporary folders, so that nothing below ever reads the real user's home. On Windows the
// folders come from %USERPROFILE%, %APPDATA%, %LOCALAPPDATA% and %TEMP% instead of the XDG ones.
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
    std::vector<fs::path> toolDirs;  // platform::ToolDirs of executableDir
};

// Looks up an environment variable; empty text when it is unset.
using EnvLookup = std::function<std::string(const char* name)>;

// The roots of a program whose file is `executable` (its full path); an installed copy keeps
// its working root in the user's data folder (ApplyInstalledLayout).
Roots RootsFromEnvironment(const fs::path& executable, const EnvLookup& env);
// The process environment, for RootsFromEnvironment.
std::string ProcessEnv(const char* name);
// The running program's own file, its links resolved; empty when the system does not say.
fs::path RunningExecutable();
// The roots of the running program: what the window, orvelin-cli and the benchmarks start from.
Roots RootsOfThisProgram();

// The executable's folder when it may be written (a portable copy), otherwise the user's
// data folder, so that a copy installed under /usr keeps its data in the home folder.
fs::path ChooseWorkingRoot(const fs::path& executableDir, const fs::path& dataHome, bool executableDirWritable);
bool IsWritableFolder(const fs::path& folder);

}  // namespace orv::platform
